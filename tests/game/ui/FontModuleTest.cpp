/*
 * Checks how a font module chooses a font by language and applies it to plain and rich texts.
 * MakeFontModule fills the module's lists and, unless told otherwise, runs Init, which turns them
 * into maps by language. The static VerifyFont then takes the saved language, looks it up in the
 * initialised module and writes the font name into the text it is given. For rich texts it also
 * sets a default material per font, which world and interface texts share, so the order of the
 * checks matters there. The last test fills the same module from scene data.
 */
#include "game/ui/FontModule.h"

#include "tests/game/ui/LocalizationFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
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
                                   {{LanguageId::Korean, "NanumGothic", {}}, {LanguageId::Korean, "DejaVuSans", {}}});
    // One repeat in each list gives two matches here, and the next line picks out the one from the
    // rich-text list.
    EXPECT_EQ(log.CountContaining("Font重复!"), 2);  // "AssetFont重复!" contains it too
    EXPECT_EQ(log.CountContaining("AssetFont重复!"), 1);
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::Chinese), "DroidSansFallback");
    EXPECT_EQ(m->GetAssetFontByLanguage(LanguageId::Korean), "NanumGothic");
    // Two Chinese entries leave one in the map. The default font is not counted, since it is kept
    // outside the map.
    EXPECT_EQ(m->fontDatas.size(), 1u);

    // A second initialisation rebuilds the maps: only the real repeats are reported again.
    log.Clear();
    // If Init added to the old maps instead of rebuilding them, all four entries would be reported
    // as repeats and not just two.
    m->Init();
    EXPECT_EQ(log.CountContaining("重复"), 2);
    EXPECT_EQ(m->fontAssets.size(), 1u);
}

TEST_F(FontModuleTest, ALanguageWithoutEntryUsesTheDefault) {
    FontModule* m = MakeFontModule({{LanguageId::Chinese, "DroidSansFallback"}});
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::English), "DejaVuSans");
    // The entry handed back is the default one itself, which can be told by its language None.
    EXPECT_EQ(m->GetFontData(LanguageId::English).languageId, LanguageId::None);
    EXPECT_EQ(m->GetAssetFontByLanguage(LanguageId::English), "");  // no default rich-text font
}

TEST_F(FontModuleTest, ChecksDoNothingUntilTheModuleIsInitialised) {
    FontModule* m = MakeFontModule({{LanguageId::English, "DejaVuSerif"}}, {}, /*init=*/false);
    SceneObject* o = SceneObject::Create("Text");
    auto* text = o->AddComponent<CanvasText>();
    // Texts may be checked before the module is ready, so this has to return quietly and leave the
    // font empty.
    FontModule::VerifyFont(*text);
    EXPECT_EQ(text->font, "");
    m->Init();
    FontModule::VerifyFont(*text);
    EXPECT_EQ(text->font, "DejaVuSerif");

    // Gone with its object: checks stop again.
    DestroyImmediate(m->GetObject());
    text->font = "other";
    // The static check must notice that its module is gone and not reach into the destroyed
    // object.
    FontModule::VerifyFont(*text);
    EXPECT_EQ(text->font, "other");
}

TEST_F(FontModuleTest, ChecksFollowTheSavedLanguage) {
    MakeFontModule({{LanguageId::Korean, "NanumGothic"}});
    SceneObject* o = SceneObject::Create("Text");
    auto* mesh = o->AddComponent<WorldTextMesh>();
    // The saved language has no entry yet, so the first check writes the default font.
    FontModule::VerifyFont(*mesh);
    EXPECT_EQ(mesh->font, "DejaVuSans");
    Switch(LanguageId::Korean);
    // The same text is checked again: the language is read at the time of the check and not
    // remembered from the one before.
    FontModule::VerifyFont(*mesh);
    EXPECT_EQ(mesh->font, "NanumGothic");
}

TEST_F(FontModuleTest, ADefaultWithoutFontLeavesTheTextAlone) {
    FontModule* m = MakeFontModule({{LanguageId::Chinese, "DroidSansFallback"}});
    // The default is emptied after Init and the change still counts. The rich-text default needs
    // no such step, as this module was given no font for it.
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
    // Four separate materials let the checks below tell by identity which one was taken.
    MaterialPtr serifWorld = Material::Create("Sprites/Default"), serifCanvas = Material::Create("Sprites/Default");
    MaterialPtr cjkWorld = Material::Create("Sprites/Default"), cjkCanvas = Material::Create("Sprites/Default");
    MakeFontModule({}, {{LanguageId::English, "DejaVuSerif", {serifWorld, serifCanvas}},
                        {LanguageId::Chinese, "DroidSansFallback", {cjkWorld, cjkCanvas}}});
    SceneObject* o = SceneObject::Create("Texts");
    auto* world = o->AddComponent<WorldRichText>();
    auto* canvas = SceneObject::Create("Canvas text")->AddComponent<CanvasRichText>();
    // No renderer was added by hand; it comes with the world rich text on the same object.
    auto* renderer = o->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);

    FontModule::VerifyFont(*world);
    EXPECT_EQ(world->font, "DejaVuSerif");
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), serifWorld);
    EXPECT_EQ(renderer->GetSharedMaterial(), serifWorld);  // a new font brings its material
    // The font is the same, but an interface text takes material 1, so the shared default moves
    // from serifWorld to serifCanvas.
    FontModule::VerifyFont(*canvas);
    EXPECT_EQ(canvas->font, "DejaVuSerif");
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), serifCanvas);

    // The font is already there: the renderer keeps what it draws with.
    FontModule::VerifyFont(*world);
    EXPECT_EQ(renderer->GetSharedMaterial(), serifWorld);

    Switch(LanguageId::Chinese);
    // The language brings a new font, so this time the renderer does get a new material. The
    // default of the earlier font is not touched.
    FontModule::VerifyFont(*world);
    EXPECT_EQ(world->font, "DroidSansFallback");
    EXPECT_EQ(renderer->GetSharedMaterial(), cjkWorld);
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), serifWorld);  // the world check came last
}

TEST_F(FontModuleTest, AShortMaterialListIsReportedAndTheFontStillApplies) {
    // The list holds only material 0, while an interface rich text needs material 1.
    MakeFontModule({}, {{LanguageId::English, "DejaVuSerif", {Material::Create("Sprites/Default")}}});
    auto* canvas = SceneObject::Create("Text")->AddComponent<CanvasRichText>();
    FontModule::VerifyFont(*canvas);
    EXPECT_EQ(canvas->font, "DejaVuSerif");
    EXPECT_TRUE(log.Contains("has no material 1"));
    // The missing material must not be replaced by material 0, which is meant for world texts.
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), nullptr);
}

TEST_F(FontModuleTest, AFontWithoutMaterialsKeepsItsOwnQuietly) {
    MakeFontModule({}, {{LanguageId::English, "DejaVuSerif", {}}});
    auto* world = SceneObject::Create("Text")->AddComponent<WorldRichText>();
    // Taken before the check, so that the last line can show the renderer still draws with the
    // same material.
    const MaterialPtr before = world->GetComponent<MeshRenderer>()->GetSharedMaterial();
    FontModule::VerifyFont(*world);
    EXPECT_EQ(world->font, "DejaVuSerif");
    // An empty list means that no material is wanted, so it gives no warning, unlike a list that
    // is merely too short.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_EQ(FontModule::DefaultMaterial("DejaVuSerif"), nullptr);
    EXPECT_EQ(world->GetComponent<MeshRenderer>()->GetSharedMaterial(), before);
}

// The module as the main scene carries it (docs/localisation.md).
TEST_F(FontModuleTest, LoadsFromSceneData) {
    // The scene refers to both material files by path, so they have to exist before it is loaded.
    WriteContent("resources/Fonts/Outline.mat.json", R"({"shader": "Sprites/Default"})");
    WriteContent("resources/Fonts/OutlineCanvas.mat.json", R"({"shader": "Sprites/Default"})");
    LoadScene(R"({"objects": [{"name": "Modules", "components": [{"type": "FontModule",
        "defaultFontData": {"font": "DejaVuSans"},
        "otherFontDatas": [
            {"languageId": "Chinese", "font": "DroidSansFallback"},
            {"languageId": "ChineseTraditional", "font": "DroidSansFallback"},
            {"languageId": "Japanese", "font": "DroidSansFallback"},
            {"languageId": "Korean", "font": "NanumGothic"}],
        "defaultFontAsset": {"fontAsset": "DejaVuSans"},
        "otherFontAssets": [
            {"languageId": "Korean", "fontAsset": "NanumGothic",
             "material": ["resources/Fonts/Outline.mat.json", "resources/Fonts/OutlineCanvas.mat.json"]}]
    }]}]})");
    auto* m = FindObjectOfType<FontModule>();
    ASSERT_TRUE(m);
    m->Init();
    // A clean log shows that the language names were understood and both material files were
    // found.
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::Japanese), "DroidSansFallback");
    EXPECT_EQ(m->GetFontByLanguage(LanguageId::Russian), "DejaVuSans");
    // The order in the file counts: the first material is for world texts and the second for
    // interface texts.
    ASSERT_EQ(m->GetAssetFont(LanguageId::Korean).material.size(), 2u);
    EXPECT_TRUE(m->GetAssetFont(LanguageId::Korean).material[1]);
    EXPECT_EQ(m->GetAssetFontByLanguage(LanguageId::French), "DejaVuSans");
}
