// The gesture service over the fed fingers: down, up with the held time, taps
// that count up, drags past the threshold, swipes, and the order of notices.

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

// Turns each gesture notice into a line of text in heard, so a test can compare both the notices
// and their order with a plain list of strings.
class GesturesTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Gestures::OnFingerDown.Add(down);
        Gestures::OnFingerUp.Add(up);
        Gestures::OnFingerTap.Add(tap);
        Gestures::OnDragBegin.Add(begin);
        Gestures::OnDragMove.Add(move);
        Gestures::OnDragEnd.Add(end);
        Gestures::OnSwipe.Add(swipe);
    }
    void TearDown() override {
        // The events are static and the handlers capture this, so they must come off before the
        // fixture is destroyed. They are kept as members so that Remove gets the same objects that
        // Add got.
        Gestures::OnFingerDown.Remove(down);
        Gestures::OnFingerUp.Remove(up);
        Gestures::OnFingerTap.Remove(tap);
        Gestures::OnDragBegin.Remove(begin);
        Gestures::OnDragMove.Remove(move);
        Gestures::OnDragEnd.Remove(end);
        Gestures::OnSwipe.Remove(swipe);
        EngineTest::TearDown();
    }
    // Coordinates are cut to whole pixels, so the tests feed whole numbers.
    static std::string P(Vector2 p) { return std::to_string((int)p.x) + "," + std::to_string((int)p.y); }
    void Note(std::string s) { heard.push_back(std::move(s)); }

    std::vector<std::string> heard;
    Event<int, Vector2>::Handler down = [this](int f, Vector2 p) { Note("down " + std::to_string(f) + " " + P(p)); };
    Event<int, Vector2, float>::Handler up = [this](int f, Vector2, float held) {
        // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest: a held time
        // of 0.1999 s gives 11.99 and still prints 12f, where a plain cast would print 11f.
        Note("up " + std::to_string(f) + " " + std::to_string((int)(held * 60 + 0.5f)) + "f");
    };
    Event<int, Vector2, int>::Handler tap = [this](int f, Vector2, int n) { Note("tap " + std::to_string(f) + " x" + std::to_string(n)); };
    Event<int, Vector2, Vector2>::Handler begin = [this](int, Vector2 p, Vector2 s) { Note("begin " + P(p) + " from " + P(s)); };
    Event<int, Vector2, Vector2>::Handler move = [this](int, Vector2 p, Vector2 d) { Note("move " + P(p) + " by " + P(d)); };
    Event<int, Vector2>::Handler end = [this](int, Vector2 p) { Note("end " + P(p)); };
    // The direction is printed as its enum number, so the expected text depends on the enum's
    // values.
    Event<int, Vector2, SwipeDirection, float>::Handler swipe = [this](int, Vector2, SwipeDirection d, float v) {
        Note("swipe " + std::to_string((int)d) + " " + std::to_string((int)v));
    };
};

} // namespace

TEST_F(GesturesTest, APressHeldBrieflyTapsAndALongOneOnlyLifts) {
    struct Case {
        // The limit lies between 15 and 16 frames: 15 frames are 0.25 s at 60 a second and still
        // tap.
        int frames;  // held
        bool taps;
    } cases[] = {{1, true}, {12, true}, {15, true}, {16, false}, {18, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        heard.clear();
        Input::FeedFingerDown(0, {50, 50});
        Step();
        // The Step above takes the press and the one after FeedFingerUp takes the lift. With
        // c.frames - 1 frames in between, the lift comes exactly c.frames frames after the press.
        Step(c.frames - 1);
        Input::FeedFingerUp(0, {50, 50});
        Step();
        std::vector<std::string> want = {"down 0 50,50", "up 0 " + std::to_string(c.frames) + "f"};
        if (c.taps) want.push_back("tap 0 x1");
        EXPECT_EQ(heard, want);
        Step(30);  // no counting up between cases
    }
}

TEST_F(GesturesTest, QuickTapsNearEachOtherCountUp) {
    for (int i = 0; i < 3; ++i) {
        // Each press lands one pixel further on (50, 51, 52), so counting up does not need the
        // very same spot.
        Input::FeedFingerDown(0, {50.0f + (float)i, 50});
        Step();
        Input::FeedFingerUp(0, {50.0f + (float)i, 50});
        Step();
    }
    Input::FeedFingerDown(0, {150, 50});  // far away: a first tap again
    Step();
    Input::FeedFingerUp(0, {150, 50});
    Step();
    std::vector<std::string> taps;
    // Keeps only the lines that start with "tap"; the downs and ups between them do not matter
    // here.
    for (auto& h : heard)
        if (h.rfind("tap", 0) == 0) taps.push_back(h);
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 0 x1", "tap 0 x2", "tap 0 x3", "tap 0 x1"}));
}

TEST_F(GesturesTest, ADragBeginsPastTheThresholdAndNeverTaps) {
    Input::FeedFingerDown(0, {50, 50});
    Step();
    Input::FeedFingerMove(0, {55, 50});  // inside the threshold
    Step();
    // 10 px from the start, which is past the threshold; the 5 px of the step before were not and
    // made no notice.
    Input::FeedFingerMove(0, {60, 50});
    Step();
    Input::FeedFingerMove(0, {60, 52});
    Step();
    Input::FeedFingerUp(0, {60, 52});
    Step();
    // The begin and the first move come in the same frame. That move is measured from the last
    // position, not from the start: 60 - 55 gives 5,0. The finger was down for 4 frames, short
    // enough for a tap, but the drag rules it out.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0 50,50", "begin 60,50 from 50,50", "move 60,50 by 5,0",
                                               "move 60,52 by 0,2", "end 60,52", "up 0 4f"}));
}

TEST_F(GesturesTest, AFastDragEndsInASwipeAlongItsLargerAxis) {
    Input::FeedFingerDown(0, {100, 100});
    Step();
    for (int i = 1; i <= 4; ++i) {
        Input::FeedFingerMove(0, {100, 100 - 20.0f * (float)i});  // 1200 px/s downward
        Step();
    }
    Input::FeedFingerUp(0, {100, 20});
    Step();
    ASSERT_GE(heard.size(), 2u);
    // One more notice follows the swipe, hence size minus 2. Its speed is 20 px a frame times 60
    // frames a second.
    EXPECT_EQ(heard[heard.size() - 2], "swipe 8 1200");
    // a slow drag ends without one
    heard.clear();
    Input::FeedFingerDown(0, {100, 100});
    Step();
    // 3 px a frame is 180 px/s: the 30 px travelled are enough for a drag, but the speed is too
    // low for a swipe.
    for (int i = 1; i <= 10; ++i) {
        Input::FeedFingerMove(0, {100 + 3.0f * (float)i, 100});
        Step();
    }
    Input::FeedFingerUp(0, {130, 100});
    Step();
    for (auto& h : heard) EXPECT_EQ(h.find("swipe"), std::string::npos) << h;
}

TEST_F(GesturesTest, FingersAreTakenInFingerOrderEachFrame) {
    // Finger 2 is fed first so that the expected order, 1 before 2, can't come from the order of
    // feeding.
    Input::FeedFingerDown(2, {10, 10});
    Input::FeedFingerDown(1, {20, 20});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"down 1 20,20", "down 2 10,10"}));
    EXPECT_TRUE(Gestures::IsFingerDown(1));
    EXPECT_FALSE(Gestures::IsFingerDown(0));
    Input::FeedFingerUp(2, {10, 10});
    Input::FeedFingerUp(1, {20, 20});
    Step();
    EXPECT_FALSE(Gestures::IsFingerDown(1));
}
