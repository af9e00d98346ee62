/*
 * Holds the non-template text helpers; SplitPieces cuts joined JSON texts apart for the templates
 * in the header.
 */
#include "game/data/zef/DataConversion.h"

namespace ZEF {

std::vector<uint8_t> DataConversion::str2ASCII(std::string_view xmlStr) { return std::vector<uint8_t>(xmlStr.begin(), xmlStr.end()); }

// The pieces are views into text, so its buffer must outlive them.
std::vector<std::string_view> DataConversion::SplitPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a later ";" inside it does not split.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == ';') {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The tail is added even when empty: "1;2;" gives "1", "2" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace ZEF
