/*
 * Classifies single code points for layout and decides whether a line may break between two
 * neighbours. ScriptOf maps fixed ranges to a script, IsCjk widens that answer with punctuation
 * and full-width forms, and CanBreakBetween combines IsCjk with the space test and two sorted
 * tables. Nothing here keeps state, so calls may come in any order.
 */
#include "engine/text/TextChars.h"

#include <algorithm>
#include <iterator>

namespace eng::TextChars {

namespace {

bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

// Sorted lists, searched with binary_search.
constexpr char32_t kNoStart[] = {
    U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}',
    0x00BB,                                          // »
    0x2019, 0x201D, 0x2026, 0x203A,                  // ’ ” … ›
    0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B,
    0x301E, 0x301F,
    0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096,
    0x309B, 0x309C, 0x309D, 0x309E,
    0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6,
    0x30FB, 0x30FC, 0x30FD, 0x30FE,
    0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63,
    0xFF64, 0xFF65,
};

constexpr char32_t kNoEnd[] = {
    U'$', U'(', U'[', U'{',
    0x00A3, 0x00A5, 0x00AB,                          // £ ¥ «
    0x2018, 0x201C, 0x2039,                          // ‘ “ ‹
    0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D,
    0xFF04, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62, 0xFFE1, 0xFFE5,
};

// The table must be in ascending order: binary_search gives no error on an unsorted one, it just
// misses entries, so insert new code points at their sorted place.
bool Contains(const char32_t* begin, const char32_t* end, char32_t cp) {
    return std::binary_search(begin, end, cp);
}

} // namespace

TextScript ScriptOf(char32_t cp) {
    // The multiplication and division signs sit inside the accented Latin range but are symbols,
    // so U+00D7 gives Common while its neighbour U+00D6 gives Latin.
    if (In(cp, U'A', U'Z') || In(cp, U'a', U'z') || In(cp, 0x00C0, 0x024F) || In(cp, 0x1E00, 0x1EFF))
        return cp == 0x00D7 || cp == 0x00F7 ? TextScript::Common : TextScript::Latin;
    if (In(cp, 0x0370, 0x03FF) || In(cp, 0x1F00, 0x1FFF)) return TextScript::Greek;
    if (In(cp, 0x0400, 0x052F) || In(cp, 0x2DE0, 0x2DFF) || In(cp, 0xA640, 0xA69F)) return TextScript::Cyrillic;
    if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xA960, 0xA97F) || In(cp, 0xAC00, 0xD7FF) ||
        In(cp, 0xFFA0, 0xFFDC))
        return TextScript::Hangul;
    if (In(cp, 0x3040, 0x30FF) || In(cp, 0x31F0, 0x31FF) || In(cp, 0xFF66, 0xFF9F)) return TextScript::Kana;
    if (In(cp, 0x2E80, 0x2FDF) || In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) ||
        In(cp, 0x20000, 0x3FFFF) || cp == 0x3005 || cp == 0x3007)
        return TextScript::Han;
    return TextScript::Common;
}

// The match is exact and case-sensitive, and out is left untouched on failure. Common has no name
// here, so "common" returns false.
bool ParseScript(std::string_view name, TextScript& out) {
    struct Entry { std::string_view name; TextScript script; };
    static constexpr Entry kNames[] = {
        {"latin", TextScript::Latin}, {"greek", TextScript::Greek}, {"cyrillic", TextScript::Cyrillic},
        {"han", TextScript::Han},     {"kana", TextScript::Kana},   {"hangul", TextScript::Hangul},
    };
    for (const Entry& e : kNames) {
        if (e.name == name) { out = e.script; return true; }
    }
    return false;
}

bool IsCjk(char32_t cp) {
    const TextScript s = ScriptOf(cp);
    if (s == TextScript::Han || s == TextScript::Kana || s == TextScript::Hangul) return true;
    // These blocks hold characters that ScriptOf reports as Common, such as the ideographic comma
    // U+3001 or the full-width letter U+FF21.
    return In(cp, 0x3000, 0x303F)      // CJK symbols and punctuation
        || In(cp, 0xFF00, 0xFFEF)      // full-width and half-width forms
        || In(cp, 0x3200, 0x33FF)      // enclosed letters, compatibility
        || In(cp, 0xFE30, 0xFE4F);     // compatibility forms
}

bool IsBreakingSpace(char32_t cp) {
    // U+2007 is left out of the range because it is a non-breaking space, as are U+00A0 and
    // U+202F, which are not listed either.
    return cp == U' ' || cp == U'\t' || cp == 0x3000 || In(cp, 0x2000, 0x2006) || In(cp, 0x2008, 0x200A) ||
           cp == 0x200B || cp == 0x205F || cp == 0x1680;
}

bool IsZeroWidth(char32_t cp) {
    return cp < 0x20 || In(cp, 0x7F, 0x9F) || In(cp, 0x200B, 0x200F) || In(cp, 0x202A, 0x202E) ||
           In(cp, 0x2060, 0x2064) || cp == 0xFEFF;
}

bool NoLineStart(char32_t cp) { return Contains(std::begin(kNoStart), std::end(kNoStart), cp); }
bool NoLineEnd(char32_t cp) { return Contains(std::begin(kNoEnd), std::end(kNoEnd), cp); }

// The order of the tests matters. The punctuation rules come first, so even a space followed by
// "." gives no break. The test on b comes before the one on a, so a run of spaces breaks only
// after its last one.
bool CanBreakBetween(char32_t a, char32_t b) {
    if (NoLineStart(b) || NoLineEnd(a)) return false;
    if (IsBreakingSpace(b)) return false;  // spaces hang at the end of the line they follow
    if (IsBreakingSpace(a)) return true;
    return IsCjk(a) || IsCjk(b);
}

} // namespace eng::TextChars
