/*
 * Checks that the settings component copies the row of the current language onto the texts and
 * word effects that share its object. The fixture fills the rows while the object is still
 * inactive, so activation applies a complete table and the tests can read the sibling components
 * straight away. From there the values change by one of three paths: a language switch, a direct
 * call to UpdateFontStyle, or a row effect that asks for the style when it splits its text. The
 * expected sizes assume that English is the language in force when a test begins.
 */
#include "game/text_effects/MultilingualFontSettings.h"

#include "game/text_effects/PopWordEffect.h"
#include "game/text_effects/StaggerWordEffect.h"
#include "game/text_effects/SurfaceWordEffect.h"
#include "game/text_effects/WordSingleSortEffect.h"
#include "game/ui/LocalizationLabel.h"
#include "tests/game/ui/LocalizationFixture.h"

#include "engine/ui/CanvasText.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace eng;

namespace {

class MultilingualFontSettingsTest : public gktest::LocalizationTest {
protected:
    // Settings with an English row (23.7 points, spacing 1.5 / -2) and a Chinese
    // row (30 points, spacing 1 / -1.25); the default row is 12 points.
    static void Rows(MultilingualFontSettings& s) {
        // The order is language, size, smallest and largest auto size, x and y spacing, line
        // spacing.
        s.defaultStyle = {LanguageId::None, 12, 8, 16, 0.5f, -0.5f, 1};
        // The size test edits fontStyles[0] and expects the result at once, so the English row has
        // to stay first.
        s.fontStyles = {{LanguageId::English, 23.7f, 10, 30, 1.5f, -2, 1.2f},
                        {LanguageId::Chinese, 30, 20, 40, 1, -1.25f, 0.9f},
                        {LanguageId::English, 99, 99, 99, 9, 9, 9}};  // a repeat: never used
    }
    // An object with the given components, then the settings, created active.
    template <class... C>
    MultilingualFontSettings* Make(bool autoSize = false) {
        SceneObject* o = SceneObject::Create("Styled");
        // Activation is what applies the style, so the object stays off until its components, the
        // auto-size flag and the rows are in place.
        o->SetActive(false);
        (o->AddComponent<C>(), ...);
        // The flag has an effect only when a WorldRichText is among the requested components.
        if (auto* r = o->GetComponent<WorldRichText>()) r->autoSize = autoSize;
        auto* s = o->AddComponent<MultilingualFontSettings>();
        Rows(*s);
        o->SetActive(true);
        return s;
    }
};

} // namespace

TEST_F(MultilingualFontSettingsTest, AFractionalSizeIsCutOnTextsAndEveryWordEffect) {
    auto* s = Make<WorldTextMesh, WorldRichText, CanvasText>();
    // 23.7 is cut to 23; rounding would give 24.
    EXPECT_EQ(s->GetComponent<WorldTextMesh>()->fontSize, 23);
    EXPECT_EQ(s->GetComponent<WorldRichText>()->fontSize, 23);
    EXPECT_EQ(s->GetComponent<CanvasText>()->fontSize, 24);  // interface texts are left alone

    struct Case {
        const char* what;
        MultilingualFontSettings* settings;
        // A function rather than a member pointer, because the row effect keeps its size in
        // fontBaseSize and the others in fontSize.
        std::function<int()> size;
    };
    // Each effect gets an object of its own, since the base-class lookup in the loop must find
    // exactly the effect under test.
    auto* surface = Make<SurfaceWordEffect>();
    auto* stagger = Make<StaggerWordEffect>();
    auto* pop = Make<PopWordEffect>();
    auto* row = Make<WordSingleSortEffect>();
    const Case cases[] = {
        {"surface", surface, [&] { return surface->GetComponent<SurfaceWordEffect>()->fontSize; }},
        {"stagger", stagger, [&] { return stagger->GetComponent<StaggerWordEffect>()->fontSize; }},
        {"pop", pop, [&] { return pop->GetComponent<PopWordEffect>()->fontSize; }},
        {"row effect", row, [&] { return row->GetComponent<WordSingleSortEffect>()->fontBaseSize; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.size(), 23);
        auto* e = c.settings->GetComponent<WordSingleSortEffect>();
        EXPECT_FLOAT_EQ(e->xDiffer, 1.5f);
        EXPECT_FLOAT_EQ(e->yDiffer, -2);
    }
    // Every row effect is a single-sort effect too, so it also gets the base size.
    EXPECT_EQ(stagger->GetComponent<StaggerWordEffect>()->fontBaseSize, 23);
    EXPECT_EQ(surface->GetComponent<SurfaceWordEffect>()->fontBaseSize, 23);
}

TEST_F(MultilingualFontSettingsTest, AutoSizeSetsTheRangeAndSpacingButNotTheSize) {
    auto* s = Make<WorldRichText, WorldTextMesh>(/*autoSize=*/true);
    auto* rich = s->GetComponent<WorldRichText>();
    EXPECT_TRUE(s->IsAutoSize());
    EXPECT_EQ(rich->fontSize, 24);
    EXPECT_EQ(rich->minSize, 10);
    EXPECT_EQ(rich->maxSize, 30);
    EXPECT_FLOAT_EQ(rich->lineSpacing, 1.2f);
    // The mesh has no auto size of its own; the flag on the rich text beside it is enough to keep
    // the 23 from being written.
    EXPECT_EQ(s->GetComponent<WorldTextMesh>()->fontSize, 24);  // with auto size no size is written
}

TEST_F(MultilingualFontSettingsTest, FollowsTheLanguageWhileEnabled) {
    auto* s = Make<WorldTextMesh, PopWordEffect>();
    auto* mesh = s->GetComponent<WorldTextMesh>();
    auto* pop = s->GetComponent<PopWordEffect>();
    // No frame is stepped after a switch: the settings write the new row during the switch itself.
    Switch(LanguageId::Chinese);
    EXPECT_EQ(mesh->fontSize, 30);
    EXPECT_EQ(pop->fontSize, 30);
    EXPECT_FLOAT_EQ(pop->yDiffer, -1.25f);

    Switch(LanguageId::Korean);  // no row: the default
    EXPECT_EQ(mesh->fontSize, 12);
    EXPECT_FLOAT_EQ(pop->xDiffer, 0.5f);

    // While disabled the settings miss the switch to English, so the mesh keeps the default 12.
    // Enabling applies the current row again without another switch.
    s->SetEnabled(false);
    Switch(LanguageId::English);
    EXPECT_EQ(mesh->fontSize, 12);
    s->SetEnabled(true);
    EXPECT_EQ(mesh->fontSize, 23);
}

TEST_F(MultilingualFontSettingsTest, AFontSizeThatIsNoSizeIsReportedAndNotWritten) {
    // Not a number, negative, beyond the int range (3e9 against 2147483647) and infinite: none of
    // these can be turned into a whole size.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), -1.0f, 3e9f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        // Without this, the message of an earlier round would satisfy the check in a later one.
        log.Clear();
        auto* s = Make<WorldTextMesh, StaggerWordEffect>();
        auto* mesh = s->GetComponent<WorldTextMesh>();
        auto* stagger = s->GetComponent<StaggerWordEffect>();
        s->fontStyles[0].fontSize = bad;
        s->fontStyles[0]._xDiffer = 4;
        // Activation has already written 23, so 50 and 6 are marks that any later write of a size
        // would replace. The spacing of 4 must still arrive, because a refused size does not stop
        // the rest of the row.
        mesh->fontSize = 50;
        stagger->fontSize = 6;
        s->UpdateFontStyle();
        EXPECT_TRUE(log.Contains("which is no size"));
        EXPECT_EQ(mesh->fontSize, 50);
        EXPECT_EQ(stagger->fontSize, 6);
        EXPECT_FLOAT_EQ(stagger->xDiffer, 4);
    }
    // The two ends of the accepted range: a fraction below 1 is cut to 0, and 2147483520 is the
    // largest float that still fits an int.
    EXPECT_EQ(MultilingualFontSettings::WholeFontSize(0.99f), 0);
    EXPECT_EQ(MultilingualFontSettings::WholeFontSize(2147483520.0f), 2147483520);
}

// A row effect re-applies the style at each split, so its next split uses the
// current language's values even when the settings did not hear the change.
TEST_F(MultilingualFontSettingsTest, ARowEffectsSplitReappliesTheStyle) {
    SceneObject* o = SceneObject::Create("Narration");
    o->SetActive(false);
    o->AddComponent<CanvasText>();
    auto* label = o->AddComponent<LocalizationLabel>();
    label->dialogId = DialogID::newGameTitle;
    auto* effect = o->AddComponent<WordSingleSortEffect>();
    auto* s = o->AddComponent<MultilingualFontSettings>();
    Rows(*s);
    // Disabled before activation, the settings neither apply the rows nor hear a switch, so
    // whatever reaches the effect came through its own split.
    s->SetEnabled(false);
    o->SetActive(true);
    Step();
    EXPECT_EQ(effect->fontBaseSize, 23);  // the label's start split asked for the style

    Switch(LanguageId::Chinese);  // the label refreshes and the effect splits again
    EXPECT_EQ(effect->fontBaseSize, 30);
    EXPECT_FLOAT_EQ(effect->yDiffer, -1.25f);
}
