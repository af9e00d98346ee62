/*
 * Checks that a LocalizationSkin component dresses the SkeletonAnimation beside it in the skin
 * listed for the current language, and in the default skin when the language has no entry.
 * MakeSprout builds the object inactive; the tests then activate it and call Switch to change the
 * language. The cases also cover a skin the skeleton lacks, a disabled component, skeleton data
 * that arrives late and an object without a skeleton.
 */
#include "game/ui/LocalizationSkin.h"

#include "tests/game/ui/LocalizationFixture.h"

#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// The shipped sprout skeleton has the skins "day" and "night".
class LocalizationSkinTest : public gktest::ShippedLocalizationTest {
protected:
    // A sprout whose skin is "night" in Chinese and "day" otherwise, not yet active.
    void MakeSprout(bool withData = true) {
        sprout = SceneObject::Create("Sprout");
        sprout->SetActive(false);
        skeleton = sprout->AddComponent<SkeletonAnimation>();
        if (withData) skeleton->skeletonData = SkeletonPlayer::LoadDataAsset("skeletons/sprout.json");
        skin = sprout->AddComponent<LocalizationSkin>();
        skin->defaultData.initialSkinName = "day";
        skin->datas = {{LanguageId::Chinese, nullptr, "night"}, {LanguageId::Korean, nullptr, "nosuchskin"}};
    }
    SceneObject* sprout = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    LocalizationSkin* skin = nullptr;
};

} // namespace

TEST_F(LocalizationSkinTest, TheSkeletonWearsTheLanguagesSkin) {
    MakeSprout();
    sprout->SetActive(true);
    EXPECT_EQ(skeleton->SkinName(), "day");
    Switch(LanguageId::Chinese);
    EXPECT_EQ(skeleton->SkinName(), "night");
    Switch(LanguageId::Korean);  // a skin the skeleton lacks: logged, the skin stays
    EXPECT_EQ(skeleton->SkinName(), "night");
    EXPECT_TRUE(log.Contains("no skin 'nosuchskin'"));

    // While disabled, the component misses the switch to English. Enabling it must apply the
    // current language at once, and as English has no entry, the default "day" replaces "night".
    skin->SetEnabled(false);
    Switch(LanguageId::English);
    EXPECT_EQ(skeleton->SkinName(), "night");
    skin->SetEnabled(true);
    EXPECT_EQ(skeleton->SkinName(), "day");
}

TEST_F(LocalizationSkinTest, SkeletonDataThatComesLaterStartsInTheSkin) {
    MakeSprout(/*withData=*/false);
    Switch(LanguageId::Chinese);
    sprout->SetActive(true);
    EXPECT_EQ(skeleton->SkinName(), "night");
    // So far the animation has held only the name "night". Initialize builds the skeleton from the
    // new data, and the stored name must reach that skeleton.
    skeleton->skeletonData = SkeletonPlayer::LoadDataAsset("skeletons/sprout.json");
    ASSERT_TRUE(skeleton->Initialize());
    EXPECT_EQ(skeleton->GetSkeleton()->SkinName(), "night");
}

TEST_F(LocalizationSkinTest, WithoutASkeletonNothingHappens) {
    SceneObject* o = SceneObject::Create("Plain");
    auto* s = o->AddComponent<LocalizationSkin>();
    s->defaultData.initialSkinName = "day";
    Switch(LanguageId::Chinese);
    EXPECT_EQ(s->SkAnimation(), nullptr);
}
