// The rich-text vertex effects on a real two-glyph world rich text mesh.

#include "game/text_effects/FloatedEffect.h"
#include "game/text_effects/HappyEffect.h"
#include "game/text_effects/StretchEffect.h"
#include "tests/support/EngineFixture.h"

#include "engine/ui/WorldRichText.h"

#include <cmath>
#include <vector>

using namespace eng;

namespace {

// Compares the mesh after an effect has run with base, the positions taken before the effect was
// added.
class VertexEffectsTest : public gktest::EngineTest {
protected:
    // An inactive object with a two-glyph rich text; add the effect, then activate.
    SceneObject* MakeText(const std::string& text = "AB") {
        SceneObject* o = SceneObject::Create("Text");
        o->SetActive(false);
        rich = o->AddComponent<WorldRichText>();
        rich->SetText(text);
        // Has to be read before an effect can move the vertices, since the tests measure offsets
        // from it.
        base = Positions();
        return o;
    }
    std::vector<Vector2> Positions() {
        std::vector<Vector2> out;
        for (const Vertex& v : rich->GetMesh().vertices) out.push_back(v.position);
        return out;
    }
    WorldRichText* rich = nullptr;
    std::vector<Vector2> base;
};

} // namespace

TEST_F(VertexEffectsTest, HappyRaisesEachCharacterByItsOwnPhase) {
    SceneObject* o = MakeText();
    // Four vertices for each glyph, in the order bottom left, top left, top right, bottom right.
    ASSERT_EQ(base.size(), 8u);
    auto* happy = o->AddComponent<HappyEffect>();
    happy->isEnable = true;
    o->SetActive(true);
    Step();
    std::vector<Vector2> now = Positions();
    for (size_t i = 0; i < 8; ++i) {
        // The two characters start 0.5 apart in phase, and the four corners of one character rise
        // together.
        const float rise = i < 4 ? std::sin(0.2f) * 5 : std::sin(0.7f) * 5;  // 0.993, 3.221
        EXPECT_NEAR(now[i].y - base[i].y, rise, 1e-4f) << "vertex " << i;
        EXPECT_FLOAT_EQ(now[i].x, base[i].x);
    }
    Step();
    now = Positions();
    // The second step works on the mesh already raised by the first: 0.993 + 1.947 = 2.940.
    EXPECT_NEAR(now[0].y - base[0].y, std::sin(0.2f) * 5 + std::sin(0.4f) * 5, 1e-4f) << "rises add up";

    // a text change rebuilds the mesh: the offsets go, the phases go on
    rich->SetText("BA");
    base = Positions();  // the fresh mesh (built before the effect's next step)
    Step();
    now = Positions();
    // The third phase, 0.6, counted alone from the fresh mesh: about 2.823. A restarted phase
    // would give 0.993 again.
    EXPECT_NEAR(now[0].y - base[0].y, std::sin(0.6f) * 5, 1e-4f);
}

TEST_F(VertexEffectsTest, StretchVerticalCarriesSixTimesTheOffset) {
    SceneObject* o = MakeText();
    auto* s = o->AddComponent<StretchEffect>();
    s->stretchDirection = StretchEffect::Direction::Vertical;
    s->offset = 0.1f;
    s->slope = 2;
    o->SetActive(true);
    // Three steps instead of one, to show that the stretch is applied a single time and does not
    // build up.
    Step(3);
    const std::vector<Vector2> now = Positions();
    for (size_t q = 0; q < 2; ++q) {
        // 6 * 0.1 gives 0.6 sideways, and the slope of 2 turns that into 1.2 upwards. The top
        // right corner goes the other way in x.
        EXPECT_NEAR(now[q * 4 + 1].x - base[q * 4 + 1].x, 0.6f, 1e-4f) << "top-left of quad " << q;
        EXPECT_NEAR(now[q * 4 + 1].y - base[q * 4 + 1].y, 1.2f, 1e-4f);
        EXPECT_NEAR(now[q * 4 + 2].x - base[q * 4 + 2].x, -0.6f, 1e-4f) << "top-right of quad " << q;
        EXPECT_EQ(now[q * 4], base[q * 4]) << "bottom corners stay";
        EXPECT_EQ(now[q * 4 + 3], base[q * 4 + 3]);
    }
    EXPECT_TRUE(s->once);
}

TEST_F(VertexEffectsTest, StretchHorizontalScalesByTheVertexIndex) {
    SceneObject* o = MakeText();
    auto* s = o->AddComponent<StretchEffect>();
    // The direction is left unset, so this also relies on horizontal being the default.
    s->offset = 0.01f;
    o->SetActive(true);
    Step();
    const std::vector<Vector2> now = Positions();
    for (size_t i = 0; i < 8; ++i) {
        // Bottom corners go down and top corners up, further with each index: vertex 5 rises by 6
        // * 0.01 * 5 = 0.3, while vertex 0 stays in place.
        const float sign = (i % 4 == 0 || i % 4 == 3) ? -1.0f : 1.0f;
        EXPECT_NEAR(now[i].y - base[i].y, sign * 6 * 0.01f * (float)i, 1e-4f) << i;
    }
}

TEST_F(VertexEffectsTest, FloatedMovesLeftAndRightCornersAgainstEachOther) {
    SceneObject* o = MakeText();
    auto* f = o->AddComponent<FloatedEffect>();
    // A scale of 1 leaves the bare sine as the expected offset.
    f->scaleRadio = 1;
    o->SetActive(true);
    Step();
    EXPECT_EQ(Positions(), base) << "nothing until OpenEffect";
    f->OpenEffect();
    Step();
    const std::vector<Vector2> now = Positions();
    for (size_t i = 0; i < 8; ++i) {
        // One step puts the phase at 0.1, and each vertex adds 0.5: vertex 4 gets sin(2.1), about
        // 0.863.
        const float c = std::sin((float)i * 0.5f + 0.1f);
        // Vertices 0 and 1 are the left corners of a quad, 2 and 3 the right ones. x and y share
        // one value, so a corner moves along a diagonal.
        const float sign = i % 4 < 2 ? 1.0f : -1.0f;
        EXPECT_NEAR(now[i].x - base[i].x, sign * c, 1e-4f) << i;
        EXPECT_NEAR(now[i].y - base[i].y, sign * c, 1e-4f) << i;
    }
}
