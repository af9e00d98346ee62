/*
 * Checks that a LocalizationSpriteRenderer puts the current language's sprite into the
 * SpriteRenderer on the same object, and the default sprite when the language has no entry. SetUp
 * builds the sign inactive with its tables filled, so activating it in a test is what first
 * applies a sprite. After that, Switch drives the changes.
 */
#include "game/ui/LocalizationSpriteRenderer.h"

#include "tests/game/ui/LocalizationFixture.h"

#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace eng;

namespace {

class LocalizationSpriteRendererTest : public gktest::LocalizationTest {
protected:
    static SpritePtr Picture(int width) {
        return Sprite::Create(std::make_shared<const Texture>(Bitmap(width, 2, Color32{255, 255, 255, 255})));
    }
    void SetUp() override {
        LocalizationTest::SetUp();
        sign = SceneObject::Create("Sign");
        sign->SetActive(false);
        renderer = sign->AddComponent<SpriteRenderer>();
        localized = sign->AddComponent<LocalizationSpriteRenderer>();
        localized->defaultSprietData.sprite = fallback;
        // Chinese is listed twice on purpose: the 9 wide picture must never show, which proves
        // that the lookup stops at the first match.
        localized->sprietDatas = {{chinese, LanguageId::Chinese},
                                  {Picture(9), LanguageId::Chinese},
                                  {korean, LanguageId::Korean}};
    }
    // These initialisers run while the fixture is constructed, so the sprites exist before SetUp
    // puts them into the tables.
    SpritePtr fallback = Picture(2), chinese = Picture(3), korean = Picture(4);
    SceneObject* sign = nullptr;
    SpriteRenderer* renderer = nullptr;
    LocalizationSpriteRenderer* localized = nullptr;
};

} // namespace

TEST_F(LocalizationSpriteRendererTest, ShowsTheLanguagesSpriteElseTheDefault) {
    sign->SetActive(true);
    EXPECT_EQ(renderer->sprite, fallback);
    Switch(LanguageId::Chinese);
    EXPECT_EQ(renderer->sprite, chinese);  // the first Chinese entry
    Switch(LanguageId::Korean);
    EXPECT_EQ(renderer->sprite, korean);
    Switch(LanguageId::Russian);
    EXPECT_EQ(renderer->sprite, fallback);
}

TEST_F(LocalizationSpriteRendererTest, CatchesUpWhenEnabledAgain) {
    sign->SetActive(true);
    // The switch to Korean goes unnoticed while the component is off; enabling it reads the
    // language again, without a further Switch.
    localized->SetEnabled(false);
    Switch(LanguageId::Korean);
    EXPECT_EQ(renderer->sprite, fallback);
    localized->SetEnabled(true);
    EXPECT_EQ(renderer->sprite, korean);
}

TEST_F(LocalizationSpriteRendererTest, WithoutARendererNothingHappens) {
    SceneObject* bare = SceneObject::Create("Bare");
    auto* l = bare->AddComponent<LocalizationSpriteRenderer>();
    l->defaultSprietData.sprite = fallback;
    Switch(LanguageId::Chinese);
    EXPECT_EQ(l->GetSpriteRenderer(), nullptr);
}
