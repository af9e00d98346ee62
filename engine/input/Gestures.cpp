/*
 * Turns each frame's touch list into the static Gestures events. OnInput compares Input::Touches()
 * with a track kept per finger: an unknown finger starts a track, a moved one may begin or
 * continue a drag, and an ended or vanished one goes through Lift, which decides on swipe and tap.
 * Tracks and tap history live in one process-wide State that GestureSystem clears when it is made
 * and when it is destroyed.
 */
#include "engine/input/Gestures.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <cmath>
#include <deque>
#include <map>

namespace eng {
namespace {

struct Sample {
    double time;
    Vector2 pos;
};

struct FingerTrack {
    Vector2 pressPos{0}, lastPos{0};
    double pressTime = 0;
    bool dragging = false;
    bool seen = false;
    std::deque<Sample> recent;  // the last SwipeWindow seconds of positions
};

// The last tap of a finger id. It outlives the finger's track, since the next tap arrives as a new
// track; the time in the far past makes the first tap count 1.
struct TapMemory {
    double time = -1e9;
    Vector2 pos{0};
    int count = 0;
};

struct State {
    std::map<int, FingerTrack> fingers;
    std::map<int, TapMemory> taps;
};

State& S() {
    static State s;
    return s;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Keeps at least two samples, even old ones: with samples at 0, 0.05 and 0.2 s only the first
// goes. Lift trims again without that floor.
void Remember(FingerTrack& f, double now, Vector2 pos) {
    f.recent.push_back({now, pos});
    while (f.recent.size() > 2 && now - f.recent.front().time > Gestures::SwipeWindow) f.recent.pop_front();
}

// Takes a track already removed from State, so handlers raised from here see IsFingerDown as
// false.
void Lift(int id, FingerTrack& f, double now, Vector2 pos) {
    if (f.dragging) {
        Gestures::OnDragEnd.Raise(id, pos);
        // only the motion of the last window counts: a finger that stopped before lifting does not swipe
        while (!f.recent.empty() && now - f.recent.front().time > Gestures::SwipeWindow) f.recent.pop_front();
        // A single sample has no span to divide by. 90 pixels in 0.1 s give 900 a second, a swipe;
        // 50 pixels give 500, none.
        if (f.recent.size() >= 2) {
            const Sample& a = f.recent.front();
            const Sample& b = f.recent.back();
            const Vector2 d = b.pos - a.pos;
            const double span = b.time - a.time;
            const float speed = span > 0 ? (float)(Length(d) / span) : 0.0f;
            if (speed >= Gestures::SwipeMinSpeed) {
                // Equal axes count as horizontal: d = (60, -60) is Right.
                SwipeDirection dir = std::fabs(d.x) >= std::fabs(d.y) ? (d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                                                                     : (d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
                Gestures::OnSwipe.Raise(id, f.pressPos, dir, speed);
            }
        }
    }
    const float held = (float)(now - f.pressTime);
    Gestures::OnFingerUp.Raise(id, pos, held);
    if (!f.dragging && held <= Gestures::TapMaxSeconds + 1e-4f) {  // 15 frames are 0.25 s
        TapMemory& t = S().taps[id];
        // Measured from lift to lift against the previous tap: lifts at 1.0, 1.25 and 1.6 s in one
        // place count 1, 2, 1.
        const bool near = now - t.time <= Gestures::MultiTapSeconds && Length(pos - t.pos) <= Gestures::MultiTapPixels;
        t.count = near ? t.count + 1 : 1;
        t.time = now;
        t.pos = pos;
        Gestures::OnFingerTap.Raise(id, pos, t.count);
    }
}

class GestureSystem : public WorldSystem {
public:
    GestureSystem() { S() = State(); }
    ~GestureSystem() override { S() = State(); }

    void OnInput() override {
        State& s = S();
        const double now = Time::UnscaledSeconds();
        // Tracks still unmarked after the touch loop have vanished from the list and are lifted in
        // the last loop.
        for (auto& [id, f] : s.fingers) f.seen = false;
        // Touches() is in the order fingers came; the notices go in finger order.
        std::map<int, const Touch*> byId;
        for (const Touch& t : Input::Touches())
            if (t.fingerId >= 0) byId[t.fingerId] = &t;
        for (auto& [id, t] : byId) {
            auto it = s.fingers.find(id);
            if (it == s.fingers.end()) {
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) continue;  // too short to see
                FingerTrack f;
                f.pressPos = f.lastPos = t->position;
                f.pressTime = now;
                f.seen = true;
                Remember(f, now, t->position);
                // Stored before the notice, so a handler of it already finds IsFingerDown true.
                s.fingers[id] = std::move(f);
                Gestures::OnFingerDown.Raise(id, t->position);
                continue;
            }
            FingerTrack& f = it->second;
            f.seen = true;
            const Vector2 pos = t->position;
            if (pos != f.lastPos) {
                const Vector2 delta = pos - f.lastPos;
                f.lastPos = pos;
                Remember(f, now, pos);
                // Pressed at x 100, a finger at 106 raises nothing; at 112 it raises a begin and
                // then a move with delta 6, not 12, as lastPos advances before the drag too.
                if (!f.dragging && Length(pos - f.pressPos) >= Gestures::DragThreshold) {
                    f.dragging = true;
                    Gestures::OnDragBegin.Raise(id, pos, f.pressPos);
                }
                if (f.dragging) Gestures::OnDragMove.Raise(id, pos, delta);
            }
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                FingerTrack done = std::move(f);
                s.fingers.erase(it);
                Lift(id, done, now, pos);
            }
        }
        for (auto it = s.fingers.begin(); it != s.fingers.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            const int id = it->first;
            FingerTrack done = std::move(it->second);
            it = s.fingers.erase(it);
            Lift(id, done, now, done.lastPos);
        }
    }
};

[[maybe_unused]] const bool registered = [] {
    World::RegisterSystem(SystemOrder::Gestures, [](World&) { return std::make_unique<GestureSystem>(); });
    return true;
}();

} // namespace

bool Gestures::IsFingerDown(int finger) { return S().fingers.count(finger) != 0; }

} // namespace eng
