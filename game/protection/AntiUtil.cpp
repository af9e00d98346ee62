/*
 * Checks and takes apart birthdays, names and resident identity numbers, and prepares text for
 * labels and logs. The functions hold no state and report bad input through their return values.
 * The helpers at the top carry the rest: digits are tested with AllDigits before Num converts
 * them, and UTF-8 text is walked with NextCodePoint. A number normally passes CheckIDCard, then
 * GetBrithdayFromIdCard, whose result ParseBirthday and GetAge can read.
 */
#include "game/protection/AntiUtil.h"

#include <cstdint>

namespace {

bool AllDigits(std::string_view s) {
    // Empty text is refused, which GetSexFromIdCard relies on for numbers of another length.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Expects digits only and has no overflow check; the callers here pass at most four digits.
int Num(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

bool IsRegion(std::string_view two) {
    static const int kRegions[] = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                   44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
    if (!AllDigits(two)) return false;
    const int r = Num(two);
    for (int x : kRegions)
        if (x == r) return true;
    return false;
}

// Next code point of UTF-8 text; -1 for a broken sequence (one byte is skipped).
int32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b = (unsigned char)s[i];
    // The top bits of the first byte give the length: 0xE4 >> 4 is 14, so three bytes. A stray
    // continuation byte gets 0. The caller must ensure i < s.size().
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return -1;
    }
    // The mask keeps the payload bits of the first byte. For E4 B8 AD it leaves 4, and the two
    // following bytes extend that to 0x138 and then 0x4E2D.
    int32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto c = (unsigned char)s[i + k];
        if ((c >> 6) != 2) {
            // Skipping just one byte lets a whole character right after the broken one still be
            // read. Since i grows on every path, the callers' loops end.
            ++i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

// The -1 of a broken sequence falls outside the range, so it counts as not Han.
bool IsHan(int32_t cp) { return cp >= 0x4E00 && cp <= 0x9FBB; }

} // namespace

std::optional<eng::LocalDateTime> AntiUtil::ParseBirthday(std::string_view b) {
    int y = 0, m = 0, d = 0;
    // The length test comes first so that the fixed indexes stay inside the text.
    if (b.size() == 10 && b[4] == '-' && b[7] == '-' && AllDigits(b.substr(0, 4)) && AllDigits(b.substr(5, 2)) &&
        AllDigits(b.substr(8, 2))) {
        y = Num(b.substr(0, 4));
        m = Num(b.substr(5, 2));
        d = Num(b.substr(8, 2));
    } else if (b.size() == 8 && b[2] == '-' && b[5] == '-' && AllDigits(b.substr(0, 2)) && AllDigits(b.substr(3, 2)) &&
               AllDigits(b.substr(6, 2))) {
        // "85-03-01" becomes 1 March 1985.
        y = 1900 + Num(b.substr(0, 2));
        m = Num(b.substr(3, 2));
        d = Num(b.substr(6, 2));
    } else {
        return std::nullopt;
    }
    if (!eng::IsValidDate(y, m, d)) return std::nullopt;
    eng::LocalDateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    return t;
}

int AntiUtil::GetAge(const eng::LocalDateTime& b, const eng::LocalDateTime& today) {
    int age = today.year - b.year;
    // Takes a year off until the birthday is reached: born 2010-03-15, the age on 2024-03-14 is 13
    // and a day later 14. Someone born on 29 February gains the year on 1 March in a common year.
    if (today.month < b.month || (today.month == b.month && today.day < b.day)) --age;
    return age;
}

int AntiUtil::GetAge(std::string_view birtyDay) {
    auto b = ParseBirthday(birtyDay);
    return b ? GetAge(*b, eng::LocalClock::Now()) : -1;
}

bool AntiUtil::IsChineseName(std::string_view input) {
    int count = 0;
    for (size_t i = 0; i < input.size();) {
        if (!IsHan(NextCodePoint(input, i))) return false;
        ++count;
    }
    // Bytes would overstate the length, as one Han character takes three, so code points are
    // counted. Empty text ends here with 0 and fails.
    return count >= 2;
}

bool AntiUtil::ContainChinese(std::string_view input) {
    for (size_t i = 0; i < input.size();)
        if (IsHan(NextCodePoint(input, i))) return true;
    return false;
}

bool AntiUtil::CheckIDCard(std::string_view id) {
    if (id.size() == 18) {
        const std::string_view body = id.substr(0, 17);
        const char last = id[17];
        if (!AllDigits(body) || body[0] == '0') return false;  // 17 digits of at least 10^16
        if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) return false;
        if (!IsRegion(id.substr(0, 2))) return false;
        if (!eng::IsValidDate(Num(id.substr(6, 4)), Num(id.substr(10, 2)), Num(id.substr(12, 2)))) return false;
        static const int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
        static const char kCheck[] = "10x98765432";
        int sum = 0;
        for (int i = 0; i < 17; ++i) sum += (body[i] - '0') * kWeights[i];
        // A remainder of 2 selects 'x'; a capital X is lowered before the comparison, so both
        // spellings pass.
        const char want = kCheck[sum % 11];
        return (last == 'X' ? 'x' : last) == want;
    }
    if (id.size() == 15) {
        // The short form has no check character, so only digits, region and date can be tested.
        if (!AllDigits(id) || id[0] == '0') return false;  // at least 10^14
        if (!IsRegion(id.substr(0, 2))) return false;
        return eng::IsValidDate(1900 + Num(id.substr(6, 2)), Num(id.substr(8, 2)), Num(id.substr(10, 2)));
    }
    return false;
}

std::string AntiUtil::GetBrithdayFromIdCard(std::string_view n) {
    if (n.size() == 18)
        return std::string(n.substr(6, 4)) + "-" + std::string(n.substr(10, 2)) + "-" + std::string(n.substr(12, 2));
    if (n.size() == 15)
        return std::string(n.substr(6, 2)) + "-" + std::string(n.substr(8, 2)) + "-" + std::string(n.substr(10, 2));
    // This fallback is itself a date ParseBirthday accepts, so it cannot be told from a real
    // result.
    return "1900-01-01";
}

std::string AntiUtil::GetSexFromIdCard(std::string_view n) {
    std::string_view seq;
    if (n.size() == 15) seq = n.substr(12, 3);
    else if (n.size() == 18) seq = n.substr(14, 3);
    if (!AllDigits(seq)) return "";
    return Num(seq) % 2 == 0 ? "女" : "男";
}

std::string AntiUtil::Format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t j = i + 1;
            while (j < text.size() && j - i <= 3 && text[j] >= '0' && text[j] <= '9') ++j;
            if (j > i + 1 && j < text.size() && text[j] == '}') {
                const size_t index = (size_t)Num(text.substr(i + 1, j - i - 1));
                if (index < args.size()) {
                    out += args[index];
                    // The loop's own ++i then steps over the closing brace. Inserted text is not
                    // scanned again, so a "{0}" inside an argument stays literal.
                    i = j;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string AntiUtil::ForLog(std::string_view text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size();) {
        // Tested before the next character is read, so text of exactly maxChars gets no "...". An
        // escape counts as one character, though it adds two or four to the output.
        if (chars == maxChars) return out + "...";
        // Unsigned, because a signed char would make bytes from 0x80 up negative and have them
        // escaped as control characters.
        const auto c = (unsigned char)text[i];
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            if (c == '\n') out += "\\n";
            else if (c == '\r') out += "\\r";
            else if (c == '\t') out += "\\t";
            else out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
            ++i;
        } else {
            const size_t start = i;
            // Called only to advance i, so the cut never splits a valid multi-byte character.
            NextCodePoint(text, i);
            out.append(text.substr(start, i - start));
        }
        ++chars;
    }
    return out;
}

std::string AntiUtil::Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t a = 0, b = text.size();
    while (a < b && blank(text[a])) ++a;
    while (b > a && blank(text[b - 1])) --b;
    // For text of blanks only, a has reached b and the result is empty.
    return std::string(text.substr(a, b - a));
}
