/*
 * Checks that a panel takes the canvas size plus its own margins, at the moments its condition
 * names: every frame, once at the start, or each time it is enabled. The tests change the screen
 * size, let the canvas adapt, and compare the panel with the new canvas. With a screen of no size,
 * or without a manager, the panel must keep the size it had.
 */
#include "game/ui/FullSizeFitter.h"

#include "tests/game/app/ScreenAdaptationFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

class FullSizeFitterTest : public gktest::ScreenAdaptationTest {
protected:
    FullSizeFitter* MakeFitter(FullSizeFitter::ExcuteCondition when) {
        SceneObject* o = RectTransform::CreateObject("Panel", canvasObject);
        // Condition and margins are set while the object is inactive; otherwise an onEnable fitter
        // could size itself with the default values.
        o->SetActive(false);
        auto* f = o->AddComponent<FullSizeFitter>();
        f->excuteCondition = when;
        f->expandX = 10;
        f->expandY = 20;
        o->SetActive(true);
        return f;
    }
    static Vector2 SizeOf(FullSizeFitter* f) { return f->CacheTransform()->Size(); }
};

} // namespace

TEST_F(FullSizeFitterTest, FollowsTheCanvasEveryFrame) {
    MakeMainScene(1080, 1920);
    FullSizeFitter* f = MakeFitter(FullSizeFitter::ExcuteCondition::onUpdate);
    Step();
    const Vector2 canvas = CanvasSize();
    ASSERT_GT(canvas.x, 0);
    // A canvas of 1080 by 1920, for example, would need a panel of 1090 by 1940.
    EXPECT_EQ(SizeOf(f), canvas + Vector2(10, 20));

    SetScreen(1440, 1920);  // a wider screen: the canvas widens, the panel follows
    Step(2);
    EXPECT_NE(CanvasSize(), canvas);
    EXPECT_EQ(SizeOf(f), CanvasSize() + Vector2(10, 20));
}

TEST_F(FullSizeFitterTest, OnStartSizesOnce) {
    MakeMainScene(1080, 1920);
    FullSizeFitter* f = MakeFitter(FullSizeFitter::ExcuteCondition::onStart);
    Step();
    const Vector2 first = SizeOf(f);
    EXPECT_EQ(first, CanvasSize() + Vector2(10, 20));
    SetScreen(1440, 1920);
    Step(2);
    EXPECT_EQ(SizeOf(f), first);
}

TEST_F(FullSizeFitterTest, OnEnableSizesEachTimeItIsEnabled) {
    MakeMainScene(1080, 1920);
    FullSizeFitter* f = MakeFitter(FullSizeFitter::ExcuteCondition::onEnable);
    Step();
    SetScreen(1440, 1920);
    Step();
    // The canvas has already changed while the panel still has its old size, which proves that
    // frames alone do not resize it.
    EXPECT_NE(SizeOf(f), CanvasSize() + Vector2(10, 20));
    f->SetEnabled(false);
    // No step follows, so the new size must be set during the enabling itself.
    f->SetEnabled(true);
    EXPECT_EQ(SizeOf(f), CanvasSize() + Vector2(10, 20));
}

TEST_F(FullSizeFitterTest, WaitsWhileTheScreenHasNoSize) {
    MakeMainScene(0, 0);
    FullSizeFitter* f = MakeFitter(FullSizeFitter::ExcuteCondition::onUpdate);
    const Vector2 before = SizeOf(f);
    Step(3);
    EXPECT_EQ(SizeOf(f), before);
    EXPECT_TRUE(std::isfinite(SizeOf(f).x) && std::isfinite(SizeOf(f).y));

    SetScreen(1080, 1920);
    Step(2);
    EXPECT_EQ(SizeOf(f), CanvasSize() + Vector2(10, 20));
}

TEST_F(FullSizeFitterTest, DoesNothingWithoutAManager) {
    // Made without the canvas as parent, since no main scene exists here.
    SceneObject* o = RectTransform::CreateObject("Panel");
    auto* f = o->AddComponent<FullSizeFitter>();
    const Vector2 before = SizeOf(f);
    Step(2);
    EXPECT_EQ(SizeOf(f), before);
}
