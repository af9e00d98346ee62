/*
 * Checks how a locale string maps to a language, and that an outright choice wins over the LC_ALL
 * variable.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace eng;

TEST(Device, LanguageFromLocaleReadsLanguageAndRegion) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},      {"zh", SystemLanguage::Chinese},
        {"en_GB.UTF-8", SystemLanguage::English},           {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ja_JP.eucJP", SystemLanguage::Japanese},          {"de_DE@euro", SystemLanguage::German},
        {"nb_NO", SystemLanguage::Norwegian},               {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},                 {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
    };
    // The encoding and modifier do not matter (de_DE@euro is German), while for zh the region
    // picks the script: zh_HK is Traditional and bare zh plain Chinese.
    for (auto [locale, want] : cases) EXPECT_EQ(Device::LanguageFromLocale(locale), want) << locale;
}

TEST(Device, LanguageFollowsTheLocaleUntilSetOutright) {
    const char* saved = std::getenv("LC_ALL");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string keep = saved ? saved : "";
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Device::Language(), SystemLanguage::Korean);
    Device::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(Device::Language(), SystemLanguage::French);
    // A variable that was unset is unset again rather than left as an empty string.
    if (saved) setenv("LC_ALL", keep.c_str(), 1);
    else unsetenv("LC_ALL");
}
