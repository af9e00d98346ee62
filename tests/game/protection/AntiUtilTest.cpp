// Identity numbers, birthdays, ages, names and the text helpers of the protection system.

#include "game/protection/AntiUtil.h"

#include "engine/device/LocalClock.h"

#include <gtest/gtest.h>

// The last character is a checksum over the 17 digits before it. For 11010120120304001 the
// weighted sum is 90, and 90 mod 11 is 2, which stands for X. The last row starts with 0, so its
// 17 digits form a number below 10^16.
TEST(AntiUtil, CheckIDCardTable) {
    struct Case {
        const char* id;
        bool ok;
        // Printed when a row fails, so the message names the rule and not just the number.
        const char* why;
    } cases[] = {
        {"11010120120304001X", true, "check character X"},
        {"11010120120304001x", true, "check character x"},
        {"110101201203040011", false, "wrong check character"},
        {"99010120120304001X", false, "region 99 is not listed"},
        {"110101120304001", true, "15 characters, 1912-03-04"},
        {"990101120304001", false, "15 characters, region 99"},
        {"11010120120304001", false, "17 characters"},
        {"11010120230230001X", false, "2023-02-30 is no date"},
        {"110101202302300012", false, "2023-02-30 is no date (any check)"},
        {"+1010120120304001X", false, "a sign"},
        {" 1010120120304001X", false, "a blank"},
        {"1101012012030400AX", false, "letters in the digits"},
        {"", false, "empty"},
        {"010101201203040013", false, "below 10^16"},
    };
    for (const Case& c : cases) EXPECT_EQ(AntiUtil::CheckIDCard(c.id), c.ok) << c.id << " (" << c.why << ")";
}

// The long form carries a four-digit year and the 15-character form a two-digit one, which is
// passed on as it stands. Any other length, such as the 13 characters here, gives 1900-01-01.
TEST(AntiUtil, BirthdayFromNumbersOfEachLength) {
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("11010120120304001X"), "2012-03-04");
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("110101120304001"), "12-03-04");
    EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("1101011203040"), "1900-01-01");
    // a two-digit year predates 2000
    auto b = AntiUtil::ParseBirthday("12-03-04");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->year, 1912);
    EXPECT_FALSE(AntiUtil::ParseBirthday("2023-02-30"));
    // Only hyphens separate the parts; slashes are refused although the date itself exists.
    EXPECT_FALSE(AntiUtil::ParseBirthday("2012/03/04"));
    // The 17th digit decides: 1 is odd and gives male, 2 in the next number is even and gives
    // female. A number too short to have that digit gives an empty text.
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("11010120120304001X"), "男");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("110101201203040020"), "女");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("123"), "");
}

TEST(AntiUtil, AgeTurnsOnTheBirthdayItself) {
    // Fixes today's date, so the ages do not depend on the day the test runs. 2030 minus 2012 is
    // 18, and a birthday still to come this year takes one off.
    eng::LocalClock::Set(*eng::LocalDateTime::Parse("2030-03-04T00:00:00"));
    EXPECT_EQ(AntiUtil::GetAge("2012-03-04"), 18);
    EXPECT_EQ(AntiUtil::GetAge("2012-03-05"), 17);
    EXPECT_EQ(AntiUtil::GetAge("2012-04-01"), 17);
    EXPECT_EQ(AntiUtil::GetAge("not a date"), -1);
    // Reaching the limit counts as beyond it: exactly 18 passes for 18.
    EXPECT_TRUE(AntiUtil::IsBeyondAge("2012-03-04", 18));
    // The clock is shared by the whole program, so it must be released for later tests. The checks
    // above are EXPECTs, which let the test go on to this line after a failure.
    eng::LocalClock::Reset();
}

// A name needs at least two characters, all of them Chinese. ContainChinese is satisfied by a
// single one anywhere in the text.
TEST(AntiUtil, ChineseNamesCountCodePoints) {
    EXPECT_TRUE(AntiUtil::IsChineseName("张三"));
    EXPECT_FALSE(AntiUtil::IsChineseName("张"));   // three bytes, one character
    EXPECT_FALSE(AntiUtil::IsChineseName("张a"));
    EXPECT_FALSE(AntiUtil::IsChineseName(""));
    EXPECT_TRUE(AntiUtil::ContainChinese("ab张"));
    EXPECT_FALSE(AntiUtil::ContainChinese("abc"));
}

// A placeholder without a matching argument, an empty one or a lone brace stays in the text
// unchanged.
TEST(AntiUtil, FormatNeverFailsAndLogTextIsShortAndEscaped) {
    EXPECT_EQ(AntiUtil::Format("{0}/{1} 分钟", {"3", "90"}), "3/90 分钟");
    EXPECT_EQ(AntiUtil::Format("{0} {2} {", {"a"}), "a {2} {");
    EXPECT_EQ(AntiUtil::Format("{x}{}", {"a"}), "{x}{}");
    EXPECT_EQ(AntiUtil::ForLog("0\n"), "0\\n");
    // The cut comes after 32 characters, so 40 letters become 32 and three dots.
    EXPECT_EQ(AntiUtil::ForLog(std::string(40, 'a')), std::string(32, 'a') + "...");
    EXPECT_EQ(AntiUtil::ForLog(std::string("\x01", 1)), "\\x01");
    EXPECT_EQ(AntiUtil::Trim(" 0\r\n"), "0");
}

// Parse refuses dates and times that do not exist: 29 February outside a leap year, and hour 24.
TEST(LocalClock, WeekdaysAndParsing) {
    EXPECT_EQ(eng::LocalDateTime::Parse("2024-05-03T20:10:00")->Weekday(), eng::DayOfWeek::Friday);
    EXPECT_EQ(eng::LocalDateTime::Parse("2024-05-02T20:10:00")->Weekday(), eng::DayOfWeek::Thursday);
    EXPECT_FALSE(eng::LocalDateTime::Parse("2023-02-29T00:00:00"));
    EXPECT_FALSE(eng::LocalDateTime::Parse("2024-05-03T24:00:00"));
    // One second later the day, the month and the year all roll over, which checks the conversion
    // to seconds and back.
    const auto t = *eng::LocalDateTime::Parse("2024-12-31T23:59:59");
    EXPECT_EQ(eng::LocalDateTime::FromSeconds(t.ToSeconds() + 1), *eng::LocalDateTime::Parse("2025-01-01T00:00:00"));
}
