#pragma once
// A scripted finger timeline for headless runs (format in docs/input-timeline.md):
//   {"events": [{"frame": 30, "tap": [540, 960]},
//               {"frame": 60, "drag": {"from": [540, 1400], "to": [540, 400], "frames": 20}},
//               {"frame": 90, "key": "Escape"}, {"frame": 95, "lowMemory": true},
//               {"frame": 120, "screenshot": "menu.png"}],
//    "end": 200}
// Positions are screen pixels, origin bottom left. Events of frame N reach the
// game during frame N.

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/scene/World.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Json;

struct TimelineEvent {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, LowMemory, Focus, Screenshot, Text };
    int64_t frame = 0;
    Kind kind = Kind::Down;
    int finger = 0;
    Vector2 pos{0};
    std::string text;  // key name, screenshot file, typed text
    bool flag = false;
};

class InputTimeline {
public:
    // Bounds that keep every frame sum exact and the event list small: about 19 days
    // of frames at 60 per second, and a drag of at most a minute.
    static constexpr int64_t kMaxFrame = 100'000'000;
    static constexpr int64_t kMaxDragFrames = 3600;

    [[nodiscard]] static Result<InputTimeline> Parse(const std::string& json);
    [[nodiscard]] static Result<InputTimeline> Load(const std::string& file);

    const std::vector<TimelineEvent>& Events() const { return events; }
    // The last frame the timeline covers (its "end", else its last event).
    int64_t EndFrame() const { return end; }

private:
    std::vector<TimelineEvent> events;  // sorted by frame, stable
    int64_t end = 0;
};

// Plays a timeline into the input feed, frame by frame; screenshot events go to the callback.
class TimelinePlayer : public WorldSystem {
public:
    TimelinePlayer(InputTimeline t, std::function<void(const std::string&)> screenshot);
    void OnInput() override;
    bool Finished() const;
    int64_t EndFrame() const { return timeline.EndFrame(); }

private:
    InputTimeline timeline;
    size_t next = 0;
    std::function<void(const std::string&)> onScreenshot;
    std::vector<std::string> pendingShots;
public:
    void OnFrameEnd() override;
};

} // namespace eng
