// The finger pipeline on a scripted touch source (and the mouse source on the
// engine's fingers): phases, corrections, notices and their order.

#include "tests/support/EngineFixture.h"

#include "game/core/VeskFrameManager.h"
#include "game/input/VeskFinger.h"
#include "game/input/VeskFingerMotion.h"
#include "game/input/VeskInputManager.h"
#include "game/input/VeskMouseInput.h"
#include "game/input/VeskTouchInput.h"

#include "engine/input/Input.h"

#include <deque>
#include <string>
#include <vector>

using namespace eng;

namespace {

using Frame = std::vector<Touch>;

// Plays one list of touches a frame, then none.
class ScriptedTouches : public VeskTouchInput {
public:
    std::deque<Frame> frames;
    // A member because CurrentTouches returns a reference: a local list would be gone before the
    // caller reads it.
    Frame now;

protected:
    const std::vector<Touch>& CurrentTouches() override {
        // Once the script has run out, frames go on with no touches, as if the fingers had left
        // the screen.
        now = frames.empty() ? Frame{} : frames.front();
        if (!frames.empty()) frames.pop_front();
        return now;
    }
};

Touch T(int id, TouchPhase phase, Vector2 pos = {10, 10}) {
    Touch t;
    t.fingerId = id;
    t.phase = phase;
    t.position = pos;
    return t;
}

class Pipeline : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The manager is static, so whatever an earlier test left in it is cleared before the
        // handlers go in.
        VeskInputManager::ResetForTests();
        VeskInputManager::OnFingerDown.Add(down);
        VeskInputManager::OnFingerUp.Add(up);
        VeskInputManager::OnFingerTap.Add(tap);
        VeskInputManager::OnFingerMoveBegin.Add(moveBegin);
        VeskInputManager::OnFingerMove.Add(move);
        VeskInputManager::OnFingerMoveEnd.Add(moveEnd);
        VeskInputManager::OnFingersUpdated.Add(updated);
    }
    void TearDown() override {
        // The same handler members that SetUp added. They capture this fixture, so one left behind
        // would be called after the fixture is gone.
        VeskInputManager::OnFingerDown.Remove(down);
        VeskInputManager::OnFingerUp.Remove(up);
        VeskInputManager::OnFingerTap.Remove(tap);
        VeskInputManager::OnFingerMoveBegin.Remove(moveBegin);
        VeskInputManager::OnFingerMove.Remove(move);
        VeskInputManager::OnFingerMoveEnd.Remove(moveEnd);
        VeskInputManager::OnFingersUpdated.Remove(updated);
        VeskInputManager::ResetForTests();
        EngineTest::TearDown();
    }
    // The manager takes ownership of the source. The returned pointer is valid only until the
    // manager is reset or destroyed.
    ScriptedTouches* Script(std::deque<Frame> frames) {
        auto s = std::make_unique<ScriptedTouches>();
        s->frames = std::move(frames);
        ScriptedTouches* raw = s.get();
        VeskInputManager::Init(std::move(s));
        return raw;
    }
    // A press of finger 0 held `frames` frames (Began, Stationary ..., Ended).
    std::deque<Frame> Press(int frames) {
        // Yields frames + 1 lists: the lift comes exactly `frames` frames after the press, which
        // is the held time the tests expect.
        std::deque<Frame> f{{T(0, TouchPhase::Began)}};
        for (int i = 1; i < frames; ++i) f.push_back({T(0, TouchPhase::Stationary)});
        f.push_back({T(0, TouchPhase::Ended)});
        return f;
    }
    void Note(std::string s) { heard.push_back(std::move(s)); }
    static std::string I(int i) { return std::to_string(i); }

    std::vector<std::string> heard;
    // The per-frame notice is left out of the record unless a test clears this, as it would
    // clutter the other expectations.
    bool quietUpdates = true;
    Event<int, Vector2>::Handler down = [this](int f, Vector2) { Note("down " + I(f)); };
    Event<int, Vector2, float>::Handler up = [this](int f, Vector2, float held) {
        // Turns the held seconds back into frames at 60 a second. Adding 0.5 rounds to the
        // nearest, so a float just under 12 still reads as 12.
        Note("up " + I(f) + " " + I((int)(held * 60 + 0.5f)) + "f");
    };
    Event<int, Vector2, int>::Handler tap = [this](int f, Vector2, int n) { Note("tap " + I(f) + " x" + I(n)); };
    Event<int, Vector2>::Handler moveBegin = [this](int f, Vector2) { Note("moveBegin " + I(f)); };
    Event<int, Vector2>::Handler move = [this](int f, Vector2) { Note("move " + I(f)); };
    Event<int, Vector2>::Handler moveEnd = [this](int f, Vector2) { Note("moveEnd " + I(f)); };
    Event<>::Handler updated = [this] {
        if (!quietUpdates) Note("updated");
    };
};

} // namespace

TEST_F(Pipeline, AShortPressTapsAndALongOneOnlyLifts) {
    struct Case {
        // The middle case sits on the limit: a press of exactly 0.25 s still counts as a tap.
        int frames;
        bool taps;
    } cases[] = {{12, true}, {15, true}, {18, false}};  // 0.2 s, 0.25 s, 0.3 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        heard.clear();
        // Init keeps a source that is already there, so without this reset the next script would
        // never be installed. The handlers stay subscribed across it.
        VeskInputManager::ResetForTests();
        Script(Press(c.frames));
        // One step for each of the frames + 1 lists and one more without touches, to catch a late
        // notice.
        Step(c.frames + 2);
        std::vector<std::string> want{"down 0", "up 0 " + I(c.frames) + "f"};
        if (c.taps) want.push_back("tap 0 x1");
        EXPECT_EQ(heard, want);
    }
}

TEST_F(Pipeline, BadPhaseSequencesAreCorrectedWithAWarning) {
    // nothing -> moved is a touch-down; moved -> nothing is a lift at the last position
    Script({{T(0, TouchPhase::Moved, {20, 20})}, {T(0, TouchPhase::Moved, {30, 20})}, {}});
    Step(4);
    // The lift falls two frames after the corrected touch-down, hence 2f. Move notices come after
    // the finger's own notices of the frame, so moveEnd is last.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0", "moveBegin 0", "move 0", "up 0 2f", "tap 0 x1", "moveEnd 0"}));
    EXPECT_EQ(log.CountContaining("Correcting bad FingerPhase transition (FingerPhase.Began skipped)"), 1);
    EXPECT_EQ(log.CountContaining("Correcting bad FingerPhase transition (FingerPhase.Ended skipped)"), 1);
    EXPECT_EQ(VeskInputManager::CurrentInput()->GetFinger(0)->Position(), Vector2(30, 20));

    // A bare finger, fed by hand without source or manager, so each transition can be forced.
    VeskFinger f(0);
    f.UpdatePhase(FingerPhase::Began, {1, 1});
    f.UpdatePhase(FingerPhase::Began, {2, 2});
    EXPECT_EQ(log.CountContaining("Duplicated FingerPhase.Began - skipping."), 1);
    f.UpdatePhase(FingerPhase::Ended, {2, 2});
    f.UpdatePhase(FingerPhase::Ended, {2, 2});
    EXPECT_EQ(log.CountContaining("Duplicated FingerPhase.Ended - skipping."), 1);
    // Going from Ended to None is the regular way back to idle. It makes the next Ended invalid
    // rather than a duplicate.
    f.UpdatePhase(FingerPhase::None, {0, 0});
    f.UpdatePhase(FingerPhase::Ended, {0, 0});
    EXPECT_EQ(log.CountContaining("Invalid state FingerPhase transition from None to Ended - Skipping."), 1);
    f.UpdatePhase(FingerPhase::Began, {5, 5});
    f.UpdatePhase(FingerPhase::Moved, {6, 5});
    EXPECT_EQ(f.DeltaPosition(), Vector2(1, 0));
    // The start belongs to the latest press. The (1, 1) of the earlier one is gone.
    EXPECT_EQ(f.StartPosition(), Vector2(5, 5));
}

TEST_F(Pipeline, FiveFingersAreTrackedAndOnlyFingerZeroMoves) {
    Frame began, moved, ended;
    // Listed in reverse, so notices that come out as 0 to 4 prove finger order and not the order
    // of the touches.
    for (int id : {4, 3, 2, 1, 0, 5, -1}) {  // a sixth id and a negative one are ignored
        began.push_back(T(id, TouchPhase::Began, {10, 10}));
        moved.push_back(T(id, TouchPhase::Moved, {40, 10}));
        ended.push_back(T(id, TouchPhase::Ended, {40, 10}));
    }
    quietUpdates = false;
    Script({began, moved, ended});
    // The fourth frame has no touches, yet it still sends the updated notice that closes the list.
    Step(4);
    // The updated notice splits a frame: down, up and tap come before it, the move notices after.
    // Finger 0 still taps after travelling 30 px, so the travel does not cancel a tap here.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0", "down 1", "down 2", "down 3", "down 4", "updated",  // finger order
                                               "updated", "moveBegin 0", "move 0",  // moved: finger 0 only
                                               "up 0 2f", "tap 0 x1", "up 1 2f", "tap 1 x1", "up 2 2f", "tap 2 x1",
                                               "up 3 2f", "tap 3 x1", "up 4 2f", "tap 4 x1", "updated", "moveEnd 0",
                                               "updated"}));
    EXPECT_EQ(VeskInputManager::CurrentInput()->GetFinger(5), nullptr);
    EXPECT_EQ(VeskInputManager::CurrentInput()->GetFinger(-1), nullptr);
}

TEST_F(Pipeline, StoppingWhileDownEndsNoMoveButLiftingWhileMovingDoes) {
    Script({{T(0, TouchPhase::Began)}, {T(0, TouchPhase::Moved, {20, 10})}, {T(0, TouchPhase::Stationary, {20, 10})},
            {T(0, TouchPhase::Moved, {30, 10})}, {T(0, TouchPhase::Ended, {30, 10})}});
    // Fetched after Script, because the motion belongs to the source that Script has just
    // installed.
    VeskFingerMotion* m = VeskInputManager::CurrentInput()->GetMotion(0);
    int stationaryBegins = 0;
    m->OnStationaryBegin.Add([&](VeskFingerMotion*) { ++stationaryBegins; });
    Step(6);
    // The stop in the middle brings no moveEnd. The second moveBegin follows directly, and only
    // the lift ends the movement.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0", "moveBegin 0", "move 0", "moveBegin 0", "move 0", "up 0 4f",
                                               "tap 0 x1", "moveEnd 0"}));
    EXPECT_EQ(stationaryBegins, 2);  // the press, and the stop
    EXPECT_EQ(m->Moves, 2);
}

TEST_F(Pipeline, InitTwiceMakesOneSourceAndDestroyStopsTheSteps) {
    Script(Press(3));
    BaseVeskFingerInput* first = VeskInputManager::CurrentInput();
    // Called without a source while one is installed: the first stays and no default takes its
    // place.
    VeskInputManager::Init();
    EXPECT_EQ(VeskInputManager::CurrentInput(), first);
    // The source goes with the manager's state, so `first` must not be used after this.
    VeskInputManager::Destroy();
    EXPECT_FALSE(VeskInputManager::Inited());
    Step(5);
    // Nothing was stepped before Destroy, so a single notice here would mean the scripted press
    // was still being played.
    EXPECT_TRUE(heard.empty());
}

TEST_F(Pipeline, TheMouseSourceIsStationaryBelowOnePixel) {
    auto mouse = std::make_unique<VeskMouseInput>();
    // Taken before the move into Init, which leaves `mouse` empty.
    VeskMouseInput* src = mouse.get();
    VeskInputManager::Init(std::move(mouse));
    Input::FeedFingerDown(0, {10, 10});
    Step();
    EXPECT_EQ(src->GetFinger(0)->Phase(), FingerPhase::Began);
    // 0.9 px is below the limit. The finger still takes the new position, so the next distance is
    // measured from 10.9 and not from the press at 10.
    Input::FeedFingerMove(0, {10.9f, 10});
    Step();
    EXPECT_EQ(src->GetFinger(0)->Phase(), FingerPhase::Stationary);
    Input::FeedFingerMove(0, {11.9f, 10});  // 1 px from where the finger stands
    Step();
    EXPECT_EQ(src->GetFinger(0)->Phase(), FingerPhase::Moved);
    Input::FeedFingerUp(0, {11.9f, 10});
    Step();
    // Ended lasts for one frame, and the next step returns the finger to None.
    EXPECT_EQ(src->GetFinger(0)->Phase(), FingerPhase::Ended);
    Step();
    EXPECT_EQ(src->GetFinger(0)->Phase(), FingerPhase::None);
    EXPECT_EQ(src->GetFinger(1)->Phase(), FingerPhase::None);  // the secondary button was never held
    EXPECT_EQ(heard.front(), "down 0");
}
