#pragma once
// A launched game's texts for the localisation tests: four languages with
// small tables (Chinese, English, Russian, Korean), the saved state fresh, the
// configuration manager initialised in English, and helpers to switch the
// language and to set up the font module. ShippedLocalizationTest uses the
// shipped content (all ten languages, the shipped fonts) instead.

#include "game/data/ConfigManager.h"
#include "game/data/UserData.h"
#include "game/ui/FontModule.h"
#include "tests/game/data/SavedStateFixture.h"

#include "engine/storage/Prefs.h"

namespace gktest {

class LocalizationTest : public SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        WriteTables();
        Launch(LanguageId::English);
    }
    virtual void WriteTables() {
        WriteContent("resources/Config/language.csv",
                     "id,file,name\n1001,zh,中文\n1002,en,English\n1003,ru,Русский\n1010,ko,한국어\n");
        WriteContent("resources/Config/en.csv", "id,dialog\n1001,New Game\n1022,Continue\n2001,A tip\n");
        WriteContent("resources/Config/zh.csv", "id,dialog\n1001,新游戏\n1022,继续\n2001,提示\n");
        WriteContent("resources/Config/ru.csv", "id,dialog\n1001,Новая игра\n1022,Продолжить\n");
        WriteContent("resources/Config/ko.csv", "id,dialog\n1001,새 게임\n1022,계속\n");
    }
    // As the logic module starts up with `language` saved.
    static void Launch(LanguageId language) {
        eng::Prefs::SetInt("CurrentLanguage", EnumValue(language));
        UserData::Init();
        ConfigManager::Init();
    }
    // As the options window does: saved, texts reloaded, listeners told.
    static void Switch(LanguageId language) { UserData::SetCurrentLanguage(language); }

    // A font module as the main scene carries it: plain fonts by language with
    // DejaVu Sans as the default, and one rich-text font entry per language given.
    static FontModule* MakeFontModule(std::vector<FontModule::FontData> fonts,
                                      std::vector<FontModule::AssetFont> assets = {},
                                      bool init = true) {
        eng::SceneObject* o = eng::SceneObject::Create("Modules");
        auto* m = o->AddComponent<FontModule>();
        m->defaultFontData = {LanguageId::None, "DejaVuSans"};
        m->otherFontDatas = std::move(fonts);
        m->otherFontAssets = std::move(assets);
        if (init) m->Init();
        return m;
    }
};

class ShippedLocalizationTest : public LocalizationTest {
protected:
    eng::WorldConfig Config() override {
        eng::WorldConfig c = LocalizationTest::Config();
        c.contentRoot = (SourceDir() / "content").string();
        return c;
    }
    void WriteTables() override {}
};

} // namespace gktest
