#pragma once
// UTF-8 decoding for text layout and for game code that walks a text by
// characters. Broken sequences never stop a walk: each bad byte decodes as
// U+FFFD and counts one byte.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Utf8Char {
    char32_t codepoint = 0;
    int offset = 0;  // byte offset in the source
    int length = 0;  // bytes taken, 1..4
};

namespace Utf8 {
constexpr char32_t Replacement = 0xFFFD;

// Decodes the character starting at byte offset; offset must be < text.size().
Utf8Char DecodeAt(std::string_view text, int offset);
// Every character of text, in order.
std::vector<Utf8Char> Decode(std::string_view text);
// Appends the UTF-8 bytes of cp (invalid code points append U+FFFD).
void Append(std::string& out, char32_t cp);
std::string Encode(char32_t cp);
// Number of characters (code points) in text.
int Length(std::string_view text);
} // namespace Utf8

} // namespace eng
