/*
 * Converts between UTF-8 bytes and code points. DecodeAt reads one character and reports how many
 * bytes it took; Decode and Length step through a text by that length, so they agree on the count.
 * Malformed input never stops them: it yields Replacement.
 */
#include "engine/text/Utf8.h"

namespace eng::Utf8 {

namespace {
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
} // namespace

// offset must lie inside the text, since its byte is read before any check.
Utf8Char DecodeAt(std::string_view text, int offset) {
    const int size = (int)text.size();
    auto byte = [&](int i) { return (unsigned char)text[(size_t)i]; };
    const unsigned char b0 = byte(offset);
    // A bad sequence uses up one byte only, so decoding resumes at the very next byte and a valid
    // character there is not lost.
    Utf8Char bad{Replacement, offset, 1};
    if (b0 < 0x80) return {b0, offset, 1};

    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) { length = 2; cp = b0 & 0x1F; minimum = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { length = 3; cp = b0 & 0x0F; minimum = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { length = 4; cp = b0 & 0x07; minimum = 0x10000; }
    else return bad;

    if (offset + length > size) return bad;
    for (int i = 1; i < length; ++i) {
        const unsigned char b = byte(offset + i);
        if (!IsContinuation(b)) return bad;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad;
    return {cp, offset, length};
}

std::vector<Utf8Char> Decode(std::string_view text) {
    std::vector<Utf8Char> out;
    out.reserve(text.size());
    for (int i = 0; i < (int)text.size();) {
        Utf8Char c = DecodeAt(text, i);
        out.push_back(c);
        i += c.length;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    // Replacing invalid values first keeps the output well-formed and the last branch within four
    // bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

std::string Encode(char32_t cp) {
    std::string s;
    Append(s, cp);
    return s;
}

int Length(std::string_view text) {
    int n = 0;
    for (int i = 0; i < (int)text.size(); ++n) i += DecodeAt(text, i).length;
    return n;
}

} // namespace eng::Utf8
