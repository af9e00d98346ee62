// The effects that pass their panel: surface, gravity, typed lines, and the
// pointer wave that the strip's drag drives.

#include "game/level/scripting/TriggerObject.h"
#include "game/text_effects/AphlaLineEffect.h"
#include "game/text_effects/GravityWordEffect.h"
#include "game/text_effects/PointWaveEffect.h"
#include "game/text_effects/SurfaceWordEffect.h"
#include "tests/game/text_effects/LevelFake.h"
#include "tests/game/text_effects/WordFixture.h"

#include "engine/text/Utf8.h"
#include "engine/ui/WorldRichText.h"

using namespace eng;

namespace {

// Gives each panel-passing effect a fake pass whose counter tells how often the effect finished
// its panel.
class PassingEffectsTest : public gktest::WordTest {
protected:
    template <class E>
    E* Make() {
        // The pass is added to the effect's object, but the effect does not know it yet: each test
        // assigns it to the effect's own field. The template keyword is needed because the type of
        // e depends on E.
        E* e = MakeEffect<E>();
        pass = e->GetObject()->template AddComponent<gktest::FakePass>();
        return e;
    }
    gktest::FakeLevel level;
    gktest::FakePass* pass = nullptr;
};

} // namespace

TEST_F(PassingEffectsTest, SurfaceOnTwiceSettlesOnceAndPassesOnce) {
    auto* e = Make<SurfaceWordEffect>();
    e->pass = pass;
    e->multiTurnOn = true;
    SplitText("abc");
    e->TurnOn();
    Step(60);  // 1 s: the first settle (due at 2 s) is still waiting
    e->TurnOn();
    Step(90);  // 2.5 s after the first turn-on, 1.5 s after the second
    EXPECT_EQ(pass->onceFinishes, 0) << "the settle is timed from the second turn-on";
    // 40 more frames make 130 since the second turn-on, about 2.17 s, so the settle due at 2 s has
    // run.
    Step(40);
    EXPECT_EQ(pass->onceFinishes, 1);
    e->TurnOn();
    // 200 frames are over 3 s, long enough for another settle, so an unchanged count means that it
    // ran without passing.
    Step(200);
    EXPECT_EQ(pass->onceFinishes, 1) << "only the first settle passes";
}

TEST_F(PassingEffectsTest, SurfaceSettleEndsWithItsObject) {
    auto* e = Make<SurfaceWordEffect>();
    e->pass = pass;
    SplitText("ab");
    e->TurnOn();
    Step(30);
    // Off and on within one frame, half a second into the wait. The new activation must not take
    // up the old settle, and 200 frames would be enough to show it.
    e->GetObject()->SetActive(false);
    e->GetObject()->SetActive(true);
    Step(200);
    EXPECT_EQ(pass->onceFinishes, 0) << "deactivation ended the waiting settle";
}

TEST_F(PassingEffectsTest, GravityOffMidFallPassesNothingAndTheNextFallDoes) {
    auto* e = Make<GravityWordEffect>();
    e->pass = pass;
    SplitText("abc");
    // The first word's height serves for the whole row in the range check below.
    const float home = e->initWordPos[0].y;
    e->TurnOn();
    Step(60);
    EXPECT_LT(PosOf(e->wordsList[1]).y, home - 1) << "mid-fall";
    // Turning off in mid-fall has to cancel the pass as well as bring the words back; the 200
    // frames leave time for a forgotten pass to show up.
    e->TurnOff();
    Step(200);
    EXPECT_EQ(pass->onceFinishes, 0);
    EXPECT_NEAR(PosOf(e->wordsList[1]).y, e->initWordPos[1].y, 1e-4f) << "back home";
    e->TurnOn();
    Step(200);
    EXPECT_EQ(pass->onceFinishes, 1);
    for (const Ref<SceneObject>& w : e->wordsList) {
        // Words land 8 below home with a spread of 1.5 either way, so between home - 9.5 and home
        // - 6.5; the 1e-4 allows for float rounding.
        EXPECT_GE(PosOf(w).y, home - 8 - 1.5f - 1e-4f);
        EXPECT_LE(PosOf(w).y, home - 8 + 1.5f + 1e-4f);
    }
}

TEST_F(PassingEffectsTest, ATypedLineShowsItsCharactersAtTenthsOfASecond) {
    SceneObject* o = MakeNarration();
    auto* e = o->AddComponent<AphlaLineEffect>();
    SceneObject* typed = SceneObject::Create("Typed");
    auto* rich = typed->AddComponent<WorldRichText>();
    e->showRichGlyph = rich;
    e->canPassItem = true;
    e->finishMission = o->AddComponent<gktest::FakePass>();
    auto* trigger = SceneObject::Create("Next")->AddComponent<TriggerObject>();
    e->finishUnlockTrigger = trigger;
    o->SetActive(true);
    SplitText("abcde");
    // Holds the frame of each change in the shown length, then the frame in which canShow turns
    // true: five characters and the end make six entries.
    std::vector<int> shownAt;
    int last = 0;
    // The line should end after about 0.5 + 0.4 + 0.2 = 1.1 s, or 66 frames. The limit of 90 keeps
    // a stuck routine from hanging the test.
    for (int f = 1; f <= 90 && !e->canShow; ++f) {
        Step();
        const int n = Utf8::Length(rich->GetText());
        if (n != last) shownAt.push_back(f);
        last = n;
        if (e->canShow) shownAt.push_back(f);  // the routine's end
    }
    ASSERT_EQ(shownAt.size(), 6u);
    // The tolerance of 0.034 s is two frames at 60 a second.
    EXPECT_NEAR(shownAt[0] / 60.0f, 0.5f, 0.034f) << "the first character after the fade";
    // From the first to the fifth character there are four gaps of 0.1 s.
    EXPECT_NEAR((shownAt[4] - shownAt[0]) / 60.0f, 0.4f, 0.034f);
    EXPECT_NEAR((shownAt[5] - shownAt[4]) / 60.0f, 0.2f, 0.034f);

    e->ShowNextLine();  // past the last line: over again, and the panel passes once
    EXPECT_TRUE(e->haveShowAll);
    EXPECT_TRUE(trigger->IsTurnOn());
    EXPECT_EQ(static_cast<gktest::FakePass*>(e->finishMission.Get())->onceFinishes, 1);
    // The call before has started the typing again, so this one comes too early and must not count
    // a second pass.
    e->ShowNextLine();
    EXPECT_EQ(static_cast<gktest::FakePass*>(e->finishMission.Get())->onceFinishes, 1) << "typing: ignored";
}

TEST_F(PassingEffectsTest, PointWaveFollowsTheDragWordByWordAndClampsTheIndex) {
    auto* e = Make<PointWaveEffect>();
    e->xDiffer = 2;
    auto* drag = SceneObject::Create("WrapDrag")->AddComponent<gktest::FakeDrag>();
    e->sceneDragInput = drag;
    e->point = SceneObject::Create("Pointer");
    e->pointIcon = SceneObject::Create("Icon", e->point.Get());
    e->finishToMove = SceneObject::Create("End")->GetTransform();
    auto* unlock = SceneObject::Create("Unlock")->AddComponent<TriggerObject>();
    e->unlockEffect = unlock;
    SplitText("abcd");
    // The split prepares the effect, so the pointer, icon, end point and trigger are assigned
    // before it.
    ASSERT_TRUE(e->isInit);
    drag->isDown = true;
    drag->moveDisY = 2;  // 0.1 progress a frame
    // Three frames bring the progress to about 0.3.
    Step(3);
    EXPECT_EQ(e->preMoveIndex, 1) << "past 0.25 the pointer steps to word 1";
    Step(60);
    EXPECT_EQ(e->preMoveIndex, 3);
    Step(150);
    EXPECT_TRUE(e->isMoveFinish);
    EXPECT_TRUE(unlock->IsTurnOn());

    // 61 words: a full progress rounds to index 61; it stays on the last word
    e->xDiffer = 0.1f;
    // The first run left the effect finished; the flag is cleared so that the same effect can
    // serve a second text.
    e->isMoveFinish = false;
    SplitText(std::string(61, 'w'));
    // The progress is set directly instead of being dragged there, so one frame is enough to work
    // out the index. With 61 words the last valid index is 60.
    e->curInterValue = 1;
    e->canMoveNext = false;
    Step();
    EXPECT_EQ(e->curMoveIndex, 60);
}
