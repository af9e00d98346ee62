// The row word effects that need no panel: stagger, pop and far-away.

#include "game/text_effects/FarAwayWordEffect.h"
#include "game/text_effects/PopWordEffect.h"
#include "game/text_effects/StaggerWordEffect.h"
#include "tests/game/text_effects/WordFixture.h"

#include "engine/core/Random.h"

#include <cmath>

using namespace eng;

namespace {

// Tests here turn effects on and off and step frames at 60 a second, then compare each word with
// the home position that its effect stored at the split.
class RowEffectsTest : public gktest::WordTest {
protected:
    template <class E>
    E* Make() {
        return MakeEffect<E>();
    }
    // 0 is fully hidden and 1 fully shown.
    static float Alpha(const Ref<SceneObject>& w) { return WordTool::GetColor(w.Get()).a; }
};

} // namespace

TEST_F(RowEffectsTest, StaggerScattersAsideHiddenThenSlidesHome) {
    // A fixed seed makes the random scatter the same on each run.
    Random::InitState(7);
    auto* e = Make<StaggerWordEffect>();
    e->direction = StaggerWordEffect::Direction::Right;
    SplitText("abcd");
    ASSERT_EQ(e->wordsList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const float aside = PosOf(e->wordsList[i]).x - e->normalWordPos[i].x;
        EXPECT_GE(aside, 0) << i;
        EXPECT_LE(aside, 2.5f) << i;
        EXPECT_EQ(Alpha(e->wordsList[i]), 0) << "hidden after the split";
    }
    e->TurnOn();
    Step(30);  // mid-slide: under the shortest slide of 1 s
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_GT(Alpha(e->wordsList[i]), 0);
        EXPECT_LT(Alpha(e->wordsList[i]), 1);
    }
    // 90 frames in total, 1.5 s, by which time even the longest slide must have ended.
    Step(60);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(PosOf(e->wordsList[i]).x, e->normalWordPos[i].x, 1e-4f) << i;
        EXPECT_FLOAT_EQ(Alpha(e->wordsList[i]), 1);
    }

    // a split while on replays the slide on the new words
    SplitText("xy");
    EXPECT_TRUE(e->IsTurnOn());
    // TurnOn is not called again: an alpha strictly between 0 and 1 shows that the split itself
    // started the slide.
    Step(5);
    EXPECT_GT(Alpha(e->wordsList[0]), 0);
    EXPECT_LT(Alpha(e->wordsList[0]), 1);
}

TEST_F(RowEffectsTest, StaggerDrawsTheSameWithTheSameSeed) {
    auto* e = Make<StaggerWordEffect>();
    Random::InitState(3);
    SplitText("abc");
    const float first = PosOf(e->wordsList[2]).x;
    // The first split used up random numbers, so without a second seeding the next one would draw
    // later numbers of the same sequence.
    Random::InitState(3);
    SplitText("abc");
    EXPECT_FLOAT_EQ(PosOf(e->wordsList[2]).x, first);
}

TEST_F(RowEffectsTest, PopAtTheCentreStaysHomeAndOffBeforeOnReturnsInAThirdSecond) {
    auto* e = Make<PopWordEffect>();
    SceneObject* centre = SceneObject::Create("Centre", e->GetObject());
    e->popCenter = centre->GetTransform();
    SplitText("abc");  // English: columns 0, 0.5, 1
    ASSERT_EQ(e->wordsList.size(), 3u);

    // off before ever on: every word home over 0.3 s
    e->wordsList[1]->GetTransform()->SetLocalPosition(Vector3(4, 4, 0));
    e->multiTurnOff = true;
    e->TurnOff();
    // 17 frames stay just under the 0.3 s return, and the 3 that follow make 20 frames, 0.33 s,
    // just past it.
    Step(17);  // 0.28 s
    EXPECT_GT(PosOf(e->wordsList[1]).x, e->wordInitPosList[1].x + 1e-3f);
    Step(3);
    EXPECT_NEAR(PosOf(e->wordsList[1]).x, e->wordInitPosList[1].x, 1e-4f);

    e->TurnOn();
    Step(60);
    // This word lies on the centre itself, so the vector from centre to word has no length and
    // gives no way to burst. The comparison is with its exact home, as it should not move at all.
    EXPECT_EQ(PosOf(e->wordsList[0]), e->wordInitPosList[0]) << "the word at the centre has no direction";
    EXPECT_GT(PosOf(e->wordsList[2]).x, e->wordInitPosList[2].x + 1) << "the others burst away";
}

TEST_F(RowEffectsTest, PopWithoutACentreLogsAndStays) {
    auto* e = Make<PopWordEffect>();
    SplitText("ab");
    e->TurnOn();
    Step(30);
    // The missing centre leaves the words where they are; the message in the log is the sign that
    // the turn-on was noticed.
    EXPECT_EQ(PosOf(e->wordsList[1]), e->wordInitPosList[1]);
    EXPECT_TRUE(log.Contains("popCenter is not set"));
}

TEST_F(RowEffectsTest, FarAwayFadesInAndNeedsItsParentToDrift) {
    auto* e = Make<FarAwayWordEffect>();
    SplitText("ab");
    // 70 frames are 1.17 s, just past the fade, which runs here before any TurnOn.
    Step(70);
    EXPECT_FLOAT_EQ(Alpha(e->wordsList[0]), 1) << "faded in over 1 s";
    e->TurnOn();
    EXPECT_TRUE(log.Contains("wordParent is not set"));
    Step(200);
    // After the message about the parent the words still end 0.5 to the right of home and faded
    // out.
    EXPECT_NEAR(PosOf(e->wordsList[0]).x, e->wordInitPosList[0].x + 0.5f, 1e-4f);
    EXPECT_NEAR(Alpha(e->wordsList[0]), 0, 1e-4f);
}
