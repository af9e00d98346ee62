#pragma once
// AntiUtil: birthdays, ages and resident identity numbers for the protection
// system. Character positions in the comments are 1-based, as the numbers'
// own rules count them. A two-digit year ("yy-MM-dd", from a 15-character
// number) is read as 19yy: those numbers were issued before 2000.

#include "engine/device/LocalClock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AntiUtil {
public:
    AntiUtil() = delete;

    // "yyyy-MM-dd" or "yy-MM-dd" (19yy) as a date; nothing for any other text or
    // a date that does not exist.
    static std::optional<eng::LocalDateTime> ParseBirthday(std::string_view birtyDay);
    // Whole years from the birthday to today's local date (LocalClock); -1 when
    // the birthday does not parse.
    static int GetAge(std::string_view birtyDay);
    static int GetAge(const eng::LocalDateTime& birtyDay, const eng::LocalDateTime& today);
    static bool IsBeyondAge(std::string_view birtyDay, int age) { return GetAge(birtyDay) >= age; }
    static float MinutesToHour(int minutes) { return (float)minutes / 60.0f; }

    // Every code point of the UTF-8 text in U+4E00..U+9FBB, and at least two of them.
    static bool IsChineseName(std::string_view input);
    // Some code point in U+4E00..U+9FBB.
    static bool ContainChinese(std::string_view input);

    // 18 characters: 17 digits and a check character (digit, x or X) matching
    // the weighted sum, a listed region, a real date at 7..14. 15 characters: all
    // digits, not starting with 0, a listed region, a real date at 7..12 (19yy).
    // Any other length, a sign, a blank or another character fails.
    static bool CheckIDCard(std::string_view Id);
    // 18 characters: 7..14 as "yyyy-MM-dd"; 15: 7..12 as "yy-MM-dd"; any other
    // length "1900-01-01". Callers check the number first (CheckIDCard).
    static std::string GetBrithdayFromIdCard(std::string_view IdCard);
    // "女" for an even sequence number, "男" for an odd one; "" for a number of
    // another length or with non-digits there.
    static std::string GetSexFromIdCard(std::string_view IdCard);

    // text with "{N}" replaced by args[N]; a placeholder without an argument, or
    // a brace that opens none, stays as it is. Never fails.
    static std::string Format(std::string_view text, const std::vector<std::string>& args);
    // At most maxChars characters of text for a log line, control characters
    // written as \n, \r, \t or \xNN, "..." when cut.
    static std::string ForLog(std::string_view text, size_t maxChars = 32);
    // The text without leading and trailing blanks (space, tab, CR, LF).
    static std::string Trim(std::string_view text);
};
