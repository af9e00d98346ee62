#include "game/ui/FontModule.h"

#include "tests/game/ui/LocalizationFixture.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class FontModuleTest : public gktest::LocalizationTest {};

} // namespace

TEST_F(FontModuleTest, TheFirstEntryOfALanguageWinsAndRepeatsAreLogged) {
    FontModule* m = MakeFontModule({{LanguageId::Chinese, "DroidSansFallback"}, {LanguageId::Chinese, "DejaVuSerif"}},
                                   {{LanguageId::Korean, "NanumGothic", {"a", "b"}},
                                    {LanguageId::Korean, "DejaVuSans", {"c", "d"}}});
    EXPECT_EQ(log.CountContaining("Font重复!"), 2);  // "AssetFont重复!" contains it too
    EXPECT_EQ(log.CountContaining("AssetFont重复!"), 1);
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::Chinese), "DroidSansFallback");
    EXPECT_EQ(m->GetAssetFontByLanguage(LanguageId::Korean), "NanumGothic");
    EXPECT_EQ(m->fontDatas.size(), 1u);

    // A second initialisation rebuilds the maps: only the real repeats are reported again.
    log.Clear();
    m->Init();
    EXPECT_EQ(log.CountContaining("重复"), 2);
    EXPECT_EQ(m->fontAssets.size(), 1u);
}

TEST_F(FontModuleTest, ALanguageWithoutEntryUsesTheDefault) {
    FontModule* m = MakeFontModule({{LanguageId::Chinese, "DroidSansFallback"}});
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::English), "DejaVuSans");
    EXPECT_EQ(m->GetFontData(LanguageId::English).languageId, LanguageId::None);
    EXPECT_EQ(m->GetAssetFontByLanguage(LanguageId::English), "");  // no default rich-text font
}

TEST_F(FontModuleTest, ChecksDoNothingUntilTheModuleIsInitialised) {
    FontModule* m = MakeFontModule({{LanguageId::English, "DejaVuSerif"}}, {}, /*init=*/false);
    SceneObject* o = SceneObject::Create("Text");
    auto* text = o->AddComponent<CanvasText>();
    FontModule::VerifyFont(*text);
    EXPECT_EQ(text->font, "");
    m->Init();
    FontModule::VerifyFont(*text);
    EXPECT_EQ(text->font, "DejaVuSerif");

    // Gone with its object: checks stop again.
    DestroyImmediate(m->GetObject());
    text->font = "other";
    FontModule::VerifyFont(*text);
    EXPECT_EQ(text->font, "other");
}

TEST_F(FontModuleTest, ChecksFollowTheSavedLanguage) {
    MakeFontModule({{LanguageId::Korean, "NanumGothic"}});
    SceneObject* o = SceneObject::Create("Text");
    auto* mesh = o->AddComponent<WorldTextMesh>();
    FontModule::VerifyFont(*mesh);
    EXPECT_EQ(mesh->font, "DejaVuSans");
    Switch(LanguageId::Korean);
    FontModule::VerifyFont(*mesh);
    EXPECT_EQ(mesh->font, "NanumGothic");
}

TEST_F(FontModuleTest, ADefaultWithoutFontLeavesTheTextAlone) {
    FontModule* m = MakeFontModule({{LanguageId::Chinese, "DroidSansFallback"}});
    m->defaultFontData.font.clear();
    SceneObject* o = SceneObject::Create("Text");
    auto* text = o->AddComponent<CanvasText>();
    auto* world = o->AddComponent<WorldRichText>();
    text->font = world->font = "DejaVuSerif";
    FontModule::VerifyFont(*text);
    FontModule::VerifyFont(*world);
    EXPECT_EQ(text->font, "DejaVuSerif");
    EXPECT_EQ(world->font, "DejaVuSerif");
}

// Rich texts of one language share the font and its default material, which
// the last check decides: material 0 for world rich text, 1 for interface rich text.
TEST_F(FontModuleTest, RichTextChecksShareTheFontsDefaultMaterial) {
    MakeFontModule({}, {{LanguageId::English, "DejaVuSerif", {"SerifWorld", "SerifCanvas"}},
                        {LanguageId::Chinese, "DroidSansFallback", {"CjkWorld", "CjkCanvas"}}});
    SceneObject* o = SceneObject::Create("Texts");
    auto* world = o->AddComponent<WorldRichText>();
    auto* canvas = o->AddComponent<CanvasRichText>();

    FontModule::VerifyFont(*world);
    EXPECT_EQ(world->font, "DejaVuSerif");
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), "SerifWorld");
    FontModule::VerifyFont(*canvas);
    EXPECT_EQ(canvas->font, "DejaVuSerif");
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), "SerifCanvas");

    Switch(LanguageId::Chinese);
    FontModule::VerifyFont(*world);
    EXPECT_EQ(world->font, "DroidSansFallback");
    EXPECT_EQ(FontModule::DefaultMaterial("DroidSansFallback"), "CjkWorld");
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), "SerifCanvas");  // another font's stays
}

TEST_F(FontModuleTest, AShortMaterialListIsReportedAndTheFontStillApplies) {
    MakeFontModule({}, {{LanguageId::English, "DejaVuSerif", {"OnlyWorld"}}});
    SceneObject* o = SceneObject::Create("Texts");
    auto* canvas = o->AddComponent<CanvasRichText>();
    FontModule::VerifyFont(*canvas);
    EXPECT_EQ(canvas->font, "DejaVuSerif");
    EXPECT_TRUE(log.Contains("has no material 1"));
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), "");
}

TEST_F(FontModuleTest, AFontWithoutMaterialsKeepsItsOwnQuietly) {
    MakeFontModule({}, {{LanguageId::English, "DejaVuSerif", {}}});
    auto* world = SceneObject::Create("Text")->AddComponent<WorldRichText>();
    FontModule::VerifyFont(*world);
    EXPECT_EQ(world->font, "DejaVuSerif");
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), "");
}

// The module as the main scene carries it (docs/localisation.md).
TEST_F(FontModuleTest, LoadsFromSceneData) {
    LoadScene(R"({"objects": [{"name": "Modules", "components": [{"type": "FontModule",
        "defaultFontData": {"font": "DejaVuSans"},
        "otherFontDatas": [
            {"languageId": "Chinese", "font": "DroidSansFallback"},
            {"languageId": "ChineseTraditional", "font": "DroidSansFallback"},
            {"languageId": "Japanese", "font": "DroidSansFallback"},
            {"languageId": "Korean", "font": "NanumGothic"}],
        "defaultFontAsset": {"fontAsset": "DejaVuSans"},
        "otherFontAssets": [
            {"languageId": "Korean", "fontAsset": "NanumGothic", "material": ["Outline", "OutlineCanvas"]}]
    }]}]})");
    auto* m = FindObjectOfType<FontModule>();
    ASSERT_TRUE(m);
    m->Init();
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::Japanese), "DroidSansFallback");
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::Russian), "DejaVuSans");
    EXPECT_EQ(m->GetAssetFont(LanguageId::Korean).material.size(), 2u);
    EXPECT_EQ(m->GetAssetFontByLanguage(LanguageId::French), "DejaVuSans");
}
