/*
 * Checks how a row of letters is spread along a Bezier curve as one progress value, factor,
 * changes. The fixture builds a curve from four points and puts five letters under the same root;
 * a test hands the letters over with InitWordBezier, sets factor and steps the engine, which moves
 * them. Expected places come from the same Bezier class, so the tests check which t a letter gets,
 * not the curve's arithmetic.
 */
#include "game/text_effects/WordBezier.h"

#include "game/text_effects/WordSingleSortEffect.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

class WordBezierTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* root = SceneObject::Create("Curve");
        bezier = root->AddComponent<WordBezier>();
        const Vector3 points[] = {{0, 0, 0}, {2, 4, 0}, {-2, 4, 0}, {10, 0, 0}};
        Ref<Transform>* slots[] = {&bezier->start, &bezier->middle1, &bezier->middle2, &bezier->end};
        for (int i = 0; i < 4; ++i) {
            SceneObject* p = SceneObject::Create("P" + std::to_string(i), root);
            p->GetTransform()->SetLocalPosition(points[i]);
            *slots[i] = p->GetTransform();
        }
        for (int i = 0; i < 5; ++i) letters.emplace_back(SceneObject::Create("L" + std::to_string(i), root));
    }
    // Where a letter at progress t belongs.
    Vector3 At(float t) {
        // Built anew on each call from the current control points, so a point moved in the middle
        // of a test counts at once.
        Bezier b(bezier->StartPosition(), bezier->MiddlePosition1(), bezier->MiddlePosition2(), bezier->EndPosition());
        return b.GetPointAtTime(t);
    }
    void ExpectLettersAt(const std::vector<float>& ts) {
        for (size_t k = 0; k < ts.size(); ++k) {
            const Vector3 p = letters[k]->GetTransform()->LocalPosition();
            const Vector3 want = At(ts[k]);
            EXPECT_NEAR(p.x, want.x, 1e-4f) << "letter " << k << " at t " << ts[k];
            EXPECT_NEAR(p.y, want.y, 1e-4f) << "letter " << k << " at t " << ts[k];
        }
    }
    WordBezier* bezier = nullptr;
    BaseWordEffect::WordList letters;
};

} // namespace

TEST_F(WordBezierTest, ForwardEachLetterFollowsOneStepBehind) {
    bezier->InitWordBezier(letters);
    bezier->factor = 0.5f;
    Step();
    // Five letters give a gap of 1/5: letter k sits at 0.5 - k * 0.2, and letters 3 and 4, which
    // would be at -0.1 and -0.3, are held at 0.
    ExpectLettersAt({0.5f, 0.3f, 0.1f, 0, 0});
    bezier->factor = 1;
    Step();
    ExpectLettersAt({1, 0.8f, 0.6f, 0.4f, 0.2f});
}

TEST_F(WordBezierTest, ReversedTheLastLetterLeads) {
    bezier->isReverse = true;
    bezier->InitWordBezier(letters);
    bezier->factor = 1;
    Step();
    ExpectLettersAt({3 / 8.0f, 4 / 8.0f, 5 / 8.0f, 6 / 8.0f, 7 / 8.0f});
}

TEST_F(WordBezierTest, ControlPointsMayMoveAtRunTime) {
    bezier->InitWordBezier(letters);
    bezier->factor = 1;
    Step();
    bezier->end->SetLocalPosition(Vector3(0, -6, 0));
    Step();
    // At factor 1 the leading letter is at t = 1, which is the end point itself.
    EXPECT_NEAR(letters[0]->GetTransform()->LocalPosition().y, -6, 1e-4f);
}

TEST_F(WordBezierTest, NoLettersAndGoneLettersAreSkipped) {
    bezier->InitWordBezier({});
    // An empty list must not lead to a division by the letter count.
    EXPECT_EQ(bezier->differ, 0);
    bezier->factor = 0.7f;
    Step();

    bezier->InitWordBezier(letters);
    DestroyImmediate(letters[1].Get());
    bezier->factor = 0.5f;
    Step();
    // The destroyed letter keeps its slot, so letter 2 is still two gaps behind: 0.5 - 2 * 0.2 =
    // 0.1.
    EXPECT_NEAR(letters[2]->GetTransform()->LocalPosition().x, At(0.1f).x, 1e-4f);
}

TEST_F(WordBezierTest, TakesTheLettersOfEachSplitWhileEnabled) {
    auto* effect = SceneObject::Create("Narration")->AddComponent<WordSingleSortEffect>();
    // Switched off while wordEffect is set, so that enabling it again finds the effect to listen
    // to.
    bezier->GetObject()->SetActive(false);
    bezier->wordEffect = effect;
    bezier->GetObject()->SetActive(true);

    effect->On_FinishSplitHanldes.Raise(letters);
    EXPECT_EQ(bezier->targetList.size(), 5u);
    EXPECT_FLOAT_EQ(bezier->differ, 0.2f);

    bezier->SetEnabled(false);
    effect->On_FinishSplitHanldes.Raise({letters[0]});
    // The disabled component ignores the second split and keeps its five letters.
    EXPECT_EQ(bezier->targetList.size(), 5u);
}
