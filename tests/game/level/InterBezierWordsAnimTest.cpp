// The scroll drives word curves: progress clamped into every curve's factor,
// and the receiver's progress over its panel.

#include "game/level/InterAnimReciver.h"
#include "game/level/InterBezierWordsAnim.h"
#include "game/level/StreamerParent.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/text_effects/WordBezier.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class InterBezierWordsAnimTest : public gktest::EngineTest {};

} // namespace

TEST_F(InterBezierWordsAnimTest, ProgressIsClampedIntoEveryCurve) {
    SceneObject* o = SceneObject::Create("Scroll");
    auto* anim = o->AddComponent<InterBezierWordsAnim>();
    auto* a = SceneObject::Create("A")->AddComponent<WordBezier>();
    auto* b = SceneObject::Create("B")->AddComponent<WordBezier>();
    // The gap between a and b checks that the curves after an empty entry still get their value.
    anim->beziersContrl = {a, nullptr, b};
    struct Case {
        float in, out;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.5f, 0}};
    for (const Case& c : cases) {
        anim->SetProgressValue(c.in);
        EXPECT_FLOAT_EQ(a->factor, c.out) << c.in;
        EXPECT_FLOAT_EQ(b->factor, c.out) << c.in;
    }
}

TEST_F(InterBezierWordsAnimTest, TheReceiverMapsTheAnchorOverOneCameraHeight) {
    SceneObject* hero = SceneObject::Create("Hero");
    hero->SetTag("Hero");
    SceneObject* holder = SceneObject::Create("WrapContent");
    holder->SetTag("WrapContent");
    auto* layout = holder->AddComponent<WrapContentPropertyInfi>();
    layout->itemBorderTopPosYList = {0, -23.4f};
    layout->itemHaltfHightList = {11.7f, 11.7f};
    layout->itemSpriteDifferList = {0, 0};
    SceneObject* panel = SceneObject::Create("[Streamer]Item (1)");
    // The id is the index into the layout lists, so this panel takes the second entries: top -23.4
    // and half height 11.7.
    panel->AddComponent<StreamerParent>()->id = 1;
    SceneObject* scroll = SceneObject::Create("Scroll", panel);
    // Kept inactive while it is put together, so that the receiver wakes only after animControl
    // and the curve list are set.
    scroll->SetActive(false);
    auto* anim = scroll->AddComponent<InterBezierWordsAnim>();
    auto* curve = SceneObject::Create("Curve")->AddComponent<WordBezier>();
    anim->beziersContrl = {curve};
    auto* r = scroll->AddComponent<InterAnimReciver>();
    r->animControl = anim;
    scroll->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(r->GetAnimStartPos(), -23.4f);
    // Negative because the anchor moves down as the panel scrolls through.
    EXPECT_FLOAT_EQ(r->GetInterTotalLength(), -23.4f);

    struct Case {
        float heroY, progress;
    } cases[] = {{-10, 0}, {-23.4f - 5.85f, 0.25f}, {-23.4f - 11.7f, 0.5f}, {-80, 1}, {-5, 1}};
    for (const Case& c : cases) {
        hero->GetTransform()->SetPosition(Vector3(0, c.heroY, 0));
        Step();
        EXPECT_NEAR(curve->factor, c.progress, 1e-4f) << "hero at " << c.heroY;
    }
}
