/*
 * Checks how CurveEffect bends the mesh of a text. The x of a vertex gives its place between 0 and
 * 1 along the span, and the curve's value there times the strength is added to y. The span is that
 * of the mesh itself, or the rectangle in FullRect mode. The arithmetic is tested on small meshes
 * made by hand, while real text components show whether a new strength causes a rebuild.
 */
#include "game/text_effects/CurveEffect.h"

#include "game/tween/TweenCurveText.h"
#include "tests/support/EngineFixture.h"

#include "engine/ui/CanvasText.h"
#include "engine/ui/WorldTextMesh.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class CurveEffectTest : public gktest::EngineTest {
protected:
    // Vertices at x = 0, 5, 10 (y = 1), the span of a one-line text.
    static MeshData Line() {
        MeshData m;
        // The vertex at 2.5 supplies the quarter point. It comes last, so the right end of the
        // span has to be searched for and cannot be taken from the last vertex.
        for (float x : {0.0f, 5.0f, 10.0f, 2.5f}) m.vertices.push_back({Vector2(x, 1), Vector2(0), Color32{}});
        return m;
    }
    CurveEffect* MakeEffect() {
        SceneObject* o = SceneObject::Create("Text");
        return o->AddComponent<CurveEffect>();
    }
};

} // namespace

TEST_F(CurveEffectTest, TheDefaultArchLiftsTheMiddleByHalfTheStrength) {
    CurveEffect* e = MakeEffect();
    e->SetStrength(10);
    MeshData m = Line();
    e->ModifyMesh(m);
    EXPECT_FLOAT_EQ(m.vertices[0].position.y, 1);
    // x = 5 lies at 0.5 of the span, where the curve is 0.5: 1 + 10 * 0.5 = 6. Both ends are at 0
    // on the curve and keep y = 1.
    EXPECT_FLOAT_EQ(m.vertices[1].position.y, 6);
    EXPECT_FLOAT_EQ(m.vertices[2].position.y, 1);
    // At a quarter of the span the curve is 2 * 0.25 * 0.75 = 0.375, so y becomes 1 + 3.75 = 4.75.
    EXPECT_NEAR(m.vertices[3].position.y, 1 + 10 * 2 * 0.25f * 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(m.vertices[1].position.x, 5);
}

TEST_F(CurveEffectTest, FlatAndEmptyMeshesStayAsTheyAre) {
    CurveEffect* e = MakeEffect();
    MeshData empty;
    e->ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());

    // The width is 3 - 3 = 0, and dividing by it would give no usable place on the curve, so the
    // vertices have to stay put.
    MeshData column;  // every vertex at one x: no span to bend along
    for (float y : {0.0f, 1.0f}) column.vertices.push_back({Vector2(3, y), Vector2(0), Color32{}});
    e->ModifyMesh(column);
    EXPECT_EQ(column.vertices[0].position.y, 0);
    EXPECT_EQ(column.vertices[1].position.y, 1);
}

// A pivot x of 0 puts the rectangle from x = 0 to 20. The vertex at 10 is then at 0.5 and rises to
// 5, whereas measured by the mesh it would be the right end and stay at 1.
TEST_F(CurveEffectTest, FullRectBendsAlongTheRectangle) {
    LoadScene(R"({"objects": [{"name": "Text",
        "transform": {"type": "RectTransform", "sizeDelta": [20, 4], "pivot": [0, 0.5]},
        "components": [{"type": "CurveEffect", "m_CurveMode": "FullRect", "m_Strength": 8}]}]})");
    auto* e = FindObjectOfType<CurveEffect>();
    ASSERT_TRUE(e);
    ASSERT_EQ(e->m_CurveMode, CurveEffect::CurveMode::FullRect);
    MeshData m = Line();  // x 0..10 is the left half of a 20-wide rect
    e->ModifyMesh(m);
    EXPECT_FLOAT_EQ(m.vertices[0].position.y, 1);
    EXPECT_FLOAT_EQ(m.vertices[2].position.y, 1 + 8 * 0.5f);  // the rect's middle
}

TEST_F(CurveEffectTest, OnlyANewStrengthRebuildsTheText) {
    SceneObject* o = SceneObject::Create("Text");
    auto* text = o->AddComponent<CanvasText>();
    text->text = "arch";
    auto* e = o->AddComponent<CurveEffect>();
    // The first call builds the geometry. The next returns false because nothing has changed, and
    // that is the state from which the strength is tested.
    text->UpdateGeometry();
    EXPECT_FALSE(text->UpdateGeometry());
    e->SetStrength(1);  // the value it has
    EXPECT_FALSE(text->UpdateGeometry());
    e->SetStrength(3);
    EXPECT_TRUE(text->UpdateGeometry());

    auto* world = SceneObject::Create("World")->AddComponent<WorldTextMesh>();
    world->text = "arch";
    auto* we = world->GetObject()->AddComponent<CurveEffect>();
    // GetMesh comes first in the comma expression so that the mesh is built before the revision is
    // read. Otherwise that first build could be taken for one caused by the strength.
    const uint64_t before = (world->GetMesh(), world->MeshRevision());
    we->SetStrength(1);
    EXPECT_EQ(world->MeshRevision(), before);
    we->SetStrength(2);
    EXPECT_GT(world->MeshRevision(), before);
}

TEST_F(CurveEffectTest, TheCurveTextTweenDrivesTheStrength) {
    SceneObject* o = SceneObject::Create("Text");
    auto* e = o->AddComponent<CurveEffect>();
    auto* tween = o->AddComponent<TweenCurveText>();
    tween->curveEffect = e;
    // The value reaches the effect within the call; no frame has to pass.
    tween->SetValue(4.5f);
    EXPECT_FLOAT_EQ(e->strength(), 4.5f);
    EXPECT_FLOAT_EQ(tween->value(), 4.5f);
}
