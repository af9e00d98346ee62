// Links, the letter ring, the text backing and the waypoint words.

#include "game/level/scripting/TriggerObject.h"
#include "game/text_effects/CircleWordsControl.h"
#include "game/text_effects/GLX_Selector.h"
#include "game/text_effects/SplitWords.h"
#include "game/text_effects/WayWordEffect.h"
#include "game/text_effects/WordSpAdaption.h"
#include "tests/game/text_effects/WordFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldRichText.h"

#include <cmath>

using namespace eng;

namespace {

class TextHelpersTest : public gktest::WordTest {};

} // namespace

TEST_F(TextHelpersTest, ALinkRunsOnceUntilTheLanguageChanges) {
    SceneObject* o = SceneObject::Create("Links");
    o->AddComponent<WorldRichText>()->SetText(R"(a <link="id_02">b</link>)");
    auto* s = o->AddComponent<GLX_Selector>();
    // runs counts the handler of the link in the text, others the handler of a different link, to
    // catch a click that reaches the wrong list.
    int runs = 0, others = 0;
    s->link02_ClickHandles.emplace_back(EventDelegate::Callback(std::function<void()>([&] { ++runs; })));
    s->link01_ClickHandles.emplace_back(EventDelegate::Callback(std::function<void()>([&] { ++others; })));
    Step();
    s->ClickLink("id_02");
    // The second click in the same language is ignored, so the count stays at 1.
    s->ClickLink("id_02");
    EXPECT_EQ(runs, 1);
    s->ClickLink("id_07");
    s->ClickLink("");
    // An id without handlers and an empty id must not fall back to the first link.
    EXPECT_EQ(others, 0);
    // A language change arms the link again, so the next click brings the count to 2.
    Switch(LanguageId::Russian);
    s->ClickLink("id_02");
    EXPECT_EQ(runs, 2);
}

TEST_F(TextHelpersTest, TheRingRepeatsTheTextClockwiseFromTheRight) {
    SceneObject* o = SceneObject::Create("Ring");
    o->AddComponent<WorldTextMesh>()->SetText("ABC");
    auto* ring = o->AddComponent<CircleWordsControl>();
    ring->wordPrefab = word;
    // 360 / 90 gives four places for three letters, so the text starts over and the fourth place
    // shows A again.
    ring->intervalAngle = 90;
    ring->radius = 2;
    Step();
    ASSERT_EQ(ring->wordsList.size(), 4u);
    const char* texts[] = {"A", "B", "C", "A"};
    // Each place is 90 degrees further clockwise at radius 2: the second lies at -90 degrees,
    // which is (0, -2).
    const Vector2 places[] = {{2, 0}, {0, -2}, {-2, 0}, {0, 2}};  // right, below, left, above
    for (size_t i = 0; i < 4; ++i) {
        Transform* t = ring->wordsList[i].Get();
        EXPECT_EQ(TextOf(t->GetObject()), texts[i]) << i;
        EXPECT_NEAR(t->Position().x, places[i].x, 0.01f) << i;
        EXPECT_NEAR(t->Position().y, places[i].y, 0.01f) << i;
        EXPECT_FLOAT_EQ(WordTool::GetColor(t->GetObject()).r, 0) << "letters are black";
    }
    // The ring's letters replace the source text, which is emptied so that it is not drawn as
    // well.
    EXPECT_EQ(o->GetComponent<WorldTextMesh>()->GetText(), "");

    ring->correctAngles = {1};
    o->GetTransform()->SetEulerAngles(Vector3(0, 0, 358));
    EXPECT_TRUE(ring->CheckCorrectAngle()) << "358 and 1 are 3 apart across 0";
    // 350 is 11 degrees from 1, too far, while the 3 degrees before were accepted. A plain
    // subtraction would have made 358 and 1 differ by 357.
    o->GetTransform()->SetEulerAngles(Vector3(0, 0, 350));
    EXPECT_FALSE(ring->CheckCorrectAngle());
}

TEST_F(TextHelpersTest, ARingRefusesAnIntervalOfZeroAndAnEmptyText) {
    SceneObject* o = SceneObject::Create("Ring");
    o->AddComponent<WorldTextMesh>()->SetText("ABC");
    auto* ring = o->AddComponent<CircleWordsControl>();
    ring->wordPrefab = word;
    // With an interval of 0 the circle has no finite number of places, so the ring must refuse
    // before it starts placing letters.
    ring->intervalAngle = 0;
    Step();
    EXPECT_TRUE(ring->wordsList.empty());
    EXPECT_TRUE(log.Contains("intervalAngle"));
    // The interval is valid again, which leaves the empty text as the one reason for building
    // nothing.
    ring->intervalAngle = 90;
    o->GetComponent<WorldTextMesh>()->SetText("");
    ring->UpdateCircle();
    EXPECT_TRUE(ring->wordsList.empty());
}

TEST_F(TextHelpersTest, TheBackingFitsTheTextWithItsMargin) {
    SceneObject* back = SceneObject::Create("Backing");
    auto* sp = back->AddComponent<SpriteRenderer>();
    sp->drawMode = SpriteDrawMode::Tiled;
    SceneObject* t = SceneObject::Create("Text", back);
    auto* rich = t->AddComponent<WorldRichText>();
    rich->SetText("Hello");
    auto* label = t->AddComponent<LocalizationLabel>();
    auto* fit = back->AddComponent<WordSpAdaption>();
    fit->text = rich;
    fit->spRenderer = sp;
    fit->localLabel = label;
    // The margin is added once to the whole width and height, not once for each side.
    fit->sizeOffset = Vector2(1, 0.5f);
    fit->pivot = WordSpAdaption::Pivot::TopLeft;
    // The object was already active when the fields were set, so it is switched off and on to run
    // activation again with the label in place.
    back->SetActive(false);
    back->SetActive(true);  // now listening
    Step();
    EXPECT_FALSE(fit->canUpdateSize) << "waits for the label's first notice";
    label->On_LanguageUpdated.Raise();
    Step();
    const Rect b = rich->MeshBounds();
    // An empty mesh would let the size checks pass on the margin alone.
    ASSERT_GT(b.width, 0);
    EXPECT_NEAR(sp->size.x, b.width + 1, 1e-4f);
    EXPECT_NEAR(sp->size.y, b.height + 0.5f, 1e-4f);
    // With the pivot at the top left, the text moves right and down by half the backing's size: a
    // text 3 wide gives a backing 4 wide and an x of 2.
    EXPECT_NEAR(t->GetTransform()->LocalPosition().x, (b.width + 1) / 2, 1e-4f);
    EXPECT_NEAR(t->GetTransform()->LocalPosition().y, -(b.height + 0.5f) / 2, 1e-4f);
}

namespace {

// Builds a text whose letters travel along waypoints and open a trigger once they have arrived.
class WayWordTest : public TextHelpersTest {
protected:
    // Creates the waypoints in path order under one parent. Neither that parent nor the root is
    // moved, so a letter's local position can be compared directly with the given points. Each
    // call overwrites split and unlock, which afterwards belong to the newest effect.
    WayWordEffect* Make(const std::string& text, std::vector<Vector3> points) {
        SceneObject* root = SceneObject::Create("Way");
        SceneObject* src = SceneObject::Create("Source", root);
        src->AddComponent<WorldTextMesh>()->SetText(text);
        split = src->AddComponent<SplitWords>();
        split->wordPrefab = word;
        split->wordParent = root->GetTransform();
        split->xDiffer = 0;  // every letter starts on the first waypoint
        split->startPoint = SceneObject::Create("Start", root)->GetTransform();
        SceneObject* ways = SceneObject::Create("Points", root);
        for (size_t i = 0; i < points.size(); ++i)
            SceneObject::Create("P" + std::to_string(i), ways)->GetTransform()->SetLocalPosition(points[i]);
        auto* e = root->AddComponent<WayWordEffect>();
        e->wayPointParent = ways->GetTransform();
        e->splitWord = split;
        unlock = SceneObject::Create("Unlock")->AddComponent<TriggerObject>();
        e->unlockTrigger = unlock;
        // The effect has to be initialised by a frame before OpenEffect starts the letters.
        Step();  // initialised, closed
        e->OpenEffect();
        return e;
    }
    SplitWords* split = nullptr;
    TriggerObject* unlock = nullptr;
};

} // namespace

TEST_F(WayWordTest, OneLetterTakesTwentyDOverSpeedFramesASegment) {
    WayWordEffect* e = Make("a", {{0, 0, 0}, {1.4f, 0, 0}, {1.4f, 2.1f, 0}});
    ASSERT_EQ(e->moveTargets.size(), 1u);
    int frames = 0;
    // The count stays 0 while the letter is on its first segment. The frame limit ends the loop if
    // the letter never arrives.
    while (e->pointCountList[0] == 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 20 * 1.4f / 0.7f, 1.0f);  // 40 frames for the first segment
    frames = 0;
    while (!unlock->IsTurnOn() && frames < 300) {
        Step();
        ++frames;
    }
    // 20 * 2.1 / 0.7 is 60 frames, and one more for the trigger makes 61.
    EXPECT_NEAR(frames, 20 * 2.1f / 0.7f + 1, 1.5f) << "the second segment, and the trigger one frame after arriving";
    EXPECT_EQ(e->moveTargets[0]->LocalPosition(), Vector3(1.4f, 2.1f, 0));
}

TEST_F(WayWordTest, LateLettersWaitUntilOthersArrive) {
    // 37 letters give indices 0 to 36. A letter's speed falls with its index, and the last one has
    // nothing left at the start.
    WayWordEffect* e = Make(std::string(37, 'x'), {{0, 0, 0}, {0.7f, 0, 0}});
    ASSERT_EQ(e->moveTargets.size(), 37u);
    Step(5);
    EXPECT_EQ(e->moveTargets[36]->LocalPosition(), Vector3(0)) << "index 36 has no speed left";
    EXPECT_GT(e->moveTargets[0]->LocalPosition().x, 0);
    // Long enough for the waiting letters to gain speed and finish; the trigger opens only if none
    // of them stays stuck.
    Step(2000);
    EXPECT_TRUE(unlock->IsTurnOn()) << "the speed grows as letters arrive";
}

TEST_F(WayWordTest, AZeroLengthSegmentCountsAsTravelledAndOneWaypointIdles) {
    WayWordEffect* e = Make("ab", {{0, 0, 0}, {0, 0, 0}, {0.7f, 0, 0}});
    Step(100);
    for (const Ref<Transform>& t : e->moveTargets) {
        // A direction or a share of the way divided by a segment length of 0 would give NaN, which
        // would then stay in the position.
        EXPECT_FALSE(std::isnan(t->LocalPosition().x));
        EXPECT_EQ(t->LocalPosition(), Vector3(0.7f, 0, 0));
    }
    // One waypoint makes no segment, so no letters are taken on and the trigger, now the one of
    // this second effect, stays off.
    WayWordEffect* lone = Make("ab", {{0, 0, 0}});
    Step(10);
    EXPECT_TRUE(lone->moveTargets.empty());
    EXPECT_TRUE(log.Contains("two waypoints"));
    EXPECT_FALSE(unlock->IsTurnOn());
}
