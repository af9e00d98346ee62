/*
 * Checks which one of several child objects is shown for the current language. The fixture builds
 * a sign with a default object and a list of language entries, and the tests switch the language
 * while the sign is active or inactive, then compare the names of the children that are switched
 * on.
 */
#include "game/ui/LocalizationActivate.h"

#include "tests/game/ui/LocalizationFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace eng;

namespace {

class LocalizationActivateTest : public gktest::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        root = SceneObject::Create("Sign");
        // Kept inactive while it is built, so the first enable finds the default object and the
        // entries already filled in.
        root->SetActive(false);
        for (const char* n : {"Default", "Chinese", "ChineseAgain", "Korean"}) objects[n] = SceneObject::Create(n, root);
        activate = root->AddComponent<LocalizationActivate>();
        activate->defaultData.obj = objects["Default"];
        activate->datas = {{LanguageId::Chinese, objects["Chinese"], ""},
                           {LanguageId::Russian, nullptr, ""},  // no object: skipped
                           {LanguageId::Chinese, objects["ChineseAgain"], ""},
                           {LanguageId::Korean, objects["Korean"], ""}};
    }
    // Reads each child's own active flag, so the answer holds even while the root is inactive.
    // Names come in map order, joined by commas.
    std::string Shown() const {
        std::string s;
        for (auto& [name, o] : objects)
            if (o->ActiveSelf()) s += (s.empty() ? "" : ",") + name;
        return s;
    }
    SceneObject* root = nullptr;
    std::map<std::string, SceneObject*> objects;
    LocalizationActivate* activate = nullptr;
};

} // namespace

TEST_F(LocalizationActivateTest, ShowsOnlyTheCurrentLanguagesObject) {
    root->SetActive(true);
    EXPECT_EQ(Shown(), "Default");  // English has no entry
    Switch(LanguageId::Chinese);
    EXPECT_EQ(Shown(), "Chinese");  // the first of two Chinese entries wins
    Switch(LanguageId::Korean);
    EXPECT_EQ(Shown(), "Korean");
    Switch(LanguageId::Russian);  // an entry without object: nothing shown but nothing broken
    // Default stays hidden too: an entry without an object still rules out the fallback.
    EXPECT_EQ(Shown(), "");
}

TEST_F(LocalizationActivateTest, CatchesUpWhenEnabledAgain) {
    root->SetActive(true);
    root->SetActive(false);
    Switch(LanguageId::Korean);
    EXPECT_EQ(Shown(), "Default");
    root->SetActive(true);
    EXPECT_EQ(Shown(), "Korean");
}

TEST_F(LocalizationActivateTest, GetDataFallsBackToTheDefaultEntry) {
    // The root was never activated here, so GetData has to work from the current language alone.
    EXPECT_EQ(activate->GetData().obj.Get(), objects["Default"]);
    Switch(LanguageId::Chinese);
    EXPECT_EQ(activate->GetData().obj.Get(), objects["Chinese"]);
}
