/*
 * Checks how a JSON timeline of gestures becomes a flat list of input events, each with its frame.
 * Parse takes text and Load a file path; both return a result that holds either the timeline or an
 * error text. The tests compare the expanded events and the end frame, the reason given for each
 * refused timeline, and the contents of the play.json in the source tree.
 */
#include "engine/input/InputTimeline.h"

#include "tests/support/SourceDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using Kind = TimelineEvent::Kind;

TEST(InputTimeline, GesturesExpandIntoFingerAndKeyEventsInFrameOrder) {
    // The events are listed out of frame order on purpose (20, 5, 5, 30), so the parser has to
    // sort them.
    auto t = InputTimeline::Parse(R"({"events": [
        {"frame": 20, "key": "Escape"},
        {"frame": 5, "drag": {"from": [0, 100], "to": [0, 0], "frames": 2}, "finger": 1},
        {"frame": 5, "tap": [10, 20]},
        {"frame": 30, "screenshot": "a.png"}], "end": 25})");
    ASSERT_TRUE(t) << t.Error();
    struct Want {
        int64_t frame;
        Kind kind;
        int finger;
        float y;
    };
    // The drag from y 100 to 0 over 2 frames goes down at frame 5, moves to 50 at 6 and to 0 at 7,
    // and lifts one frame later at 8. The tap goes down at 5 and up at 6. Within a frame the order
    // of the JSON holds, so finger 1 comes before finger 0.
    const Want want[] = {{5, Kind::Down, 1, 100}, {5, Kind::Down, 0, 20}, {6, Kind::Move, 1, 50},
                         {6, Kind::Up, 0, 20},    {7, Kind::Move, 1, 0},  {8, Kind::Up, 1, 0},
                         {20, Kind::KeyDown, 0, 0}, {21, Kind::KeyUp, 0, 0}, {30, Kind::Screenshot, 0, 0}};
    const auto& ev = t->Events();
    // Must stop the test on a mismatch, since the loop indexes want by the size of ev.
    ASSERT_EQ(ev.size(), std::size(want));
    for (size_t i = 0; i < ev.size(); ++i) {
        EXPECT_EQ(ev[i].frame, want[i].frame) << i;
        EXPECT_EQ(ev[i].kind, want[i].kind) << i;
        EXPECT_EQ(ev[i].finger, want[i].finger) << i;
        EXPECT_FLOAT_EQ(ev[i].pos.y, want[i].y) << i;
    }
    EXPECT_EQ(t->EndFrame(), 30);  // the last event lies past "end"
}

TEST(InputTimeline, BadTimelinesAreRefusedWithTheReason) {
    // Each row pairs a timeline with a piece of the expected error. The empty piece for "not json"
    // is found in any text, so that row checks only the refusal. Events are counted from 0: in the
    // unknown key row, the second event is "event 1".
    const std::pair<const char*, const char*> cases[] = {
        {"not json", ""},
        {R"({"steps": []})", "needs a list \"events\""},
        {R"({"events": [{"tap": [1, 2]}]})", "event 0: needs a \"frame\""},
        {R"({"events": [{"frame": 0, "tap": [1, 2]}]})", "event 0: needs a \"frame\" from 1 to 100000000"},
        // numbers that would overflow a frame sum or fill the memory
        {R"({"events": [{"frame": 9223372036854775807, "tap": [1, 1]}]})", "event 0: needs a \"frame\" from 1"},
        {R"({"events": [{"frame": 3.8e64, "screenshot": "a.png"}]})", "event 0: needs a \"frame\" from 1"},
        {R"({"events": [{"frame": 1e300, "tap": [1, 1]}]})", "event 0: needs a \"frame\" from 1"},
        {R"({"events": [{"frame": 18446744073709551615, "tap": [1, 1]}]})", "event 0: needs a \"frame\" from 1"},
        {R"({"events": [{"frame": 1, "drag": {"from": [0, 0], "to": [1, 1], "frames": 2000000000}}]})",
         "event 0: \"drag\" needs \"frames\" from 1 to 3600"},
        {R"({"events": [{"frame": 1, "drag": {"from": [0, 0], "to": [1, 1], "frames": -5}}]})", "\"frames\" from 1 to 3600"},
        {R"({"events": [{"frame": 1, "finger": 1e300, "tap": [1, 1]}]})", "\"finger\" is not a whole number"},
        {R"({"events": [{"frame": 1, "tap": [1, 1]}], "end": 1e300})", "\"end\" needs a frame from 0"},
        {R"({"events": [{"frame": 1, "tap": [1]}]})", "\"tap\" needs [x, y]"},
        {R"({"events": [{"frame": 1, "drag": {"from": [0, 0]}}]})", "\"drag\" needs \"from\" and \"to\""},
        {R"({"events": [{"frame": 1, "key": "Escape"}, {"frame": 2, "key": "Nope"}]})", "event 1: unknown key \"Nope\""},
        {R"({"events": [{"frame": 1, "screenshot": "../up.png"}]})", "plain file name"},
        {R"({"events": [{"frame": 1, "screenshot": "dir/a.png"}]})", "plain file name"},
        {R"({"events": [{"frame": 1, "screenshot": ""}]})", "plain file name"},
        {R"({"events": [{"frame": 1, "wave": true}]})", "unknown kind of event"},
    };
    for (auto [text, why] : cases) {
        auto t = InputTimeline::Parse(text);
        ASSERT_FALSE(t) << text;
        // The piece may stand anywhere in the error, so words around it can change without
        // breaking the test.
        EXPECT_NE(t.Error().find(why), std::string::npos) << text << " -> " << t.Error();
    }
    // A file that can't be opened comes back as an error of the same kind, not as an empty
    // timeline.
    auto missing = InputTimeline::Load("/nonexistent/timeline.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("cannot open"), std::string::npos);
}

TEST(InputTimeline, TheShippedTimelineLoadsWithItsScreenshots) {
    // Reads the real file, so a change to its screenshots or its last frame needs the expected
    // values below changed too.
    auto t = InputTimeline::Load((gktest::SourceDir() / "content/input/play.json").string());
    ASSERT_TRUE(t) << t.Error();
    std::vector<std::string> shots;
    // Events are in frame order, so shots lists the pictures in the order they are taken, whatever
    // their order in the file.
    for (const auto& e : t->Events())
        if (e.kind == Kind::Screenshot) shots.push_back(e.text);
    EXPECT_EQ(shots, (std::vector<std::string>{"menu.png", "menu-press.png", "options.png", "menu-back.png", "level.png"}));
    EXPECT_EQ(t->EndFrame(), 425);
}
