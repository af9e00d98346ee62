#pragma once
// Rich-text tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>
// (N in the text's size units, or N% of the enclosing size), <b>, <i> and
// <link=id>, each closed by </color>, </size>, </b>, </i>, </link>. Tag names are
// case-insensitive and values may be quoted. Tags of different kinds need not
// nest; a closing tag ends the latest open tag of its kind. Unknown tags, tags
// with bad values and tags without their partner are drawn as text.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct StyledChar {
    char32_t codepoint = 0;
    int sourceIndex = 0;   // byte offset in the source text
    int sourceLength = 0;  // bytes
    float size = 0;        // in the text's size units, before auto-sizing
    bool bold = false;
    bool italic = false;
    bool hasColor = false;  // a colour tag applies
    Color32 color;          // the tag's colour when hasColor
    int link = -1;          // index into ParsedText::links
};

struct ParsedLink {
    std::string id;
};

struct ParsedText {
    std::vector<StyledChar> chars;
    std::vector<ParsedLink> links;  // one per <link> span, in text order
};

namespace RichText {
// Splits text into styled characters. Without richText every character is literal.
ParsedText Parse(std::string_view text, bool richText, float baseSize, bool baseBold, bool baseItalic);
// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black,
// yellow, orange, purple, cyan, magenta, grey/gray, ... see docs/text.md).
bool ParseColor(std::string_view value, Color32& out);
} // namespace RichText

} // namespace eng
