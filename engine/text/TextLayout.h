#pragma once
// The result of laying out a text: its lines, its characters with their quads,
// and its links. Everything is in the text's local space (units, y up; see
// TextSettings). Visible characters carry four vertices in the order
// bottom-left, top-left, top-right, bottom-right; visible character k is quad k
// of the TextMesh built from this layout (vertices 4k .. 4k+3).

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct TextCharacter {
    char32_t codepoint = 0;
    int sourceIndex = 0;   // byte offset of the character in the source text (tags not counted as characters)
    int sourceLength = 0;  // bytes
    int line = -1;         // index into TextLayout::lines; -1 when cut away by vertical truncation
    bool visible = false;  // has a quad (blank, control and truncated characters do not)
    int quad = -1;         // index of its quad among visible characters, -1 when not visible
    std::array<Vector2, 4> vertices{};  // bottom-left, top-left, top-right, bottom-right
    Rect uv;               // atlas texture coordinates (min = bottom-left), empty when not visible
    Color32 color;
    // The colour tag that applies (tagColor), if any: color is then its rgb with its
    // alpha times the text colour's; otherwise color is the text colour.
    bool hasTagColor = false;
    Color32 tagColor;
    // The glyph's box when visible; otherwise the character's cell.
    Rect bounds;
    // The advance wide, line high box the character stands in; hit tests use it.
    // Empty (zero width) for characters cut by horizontal truncation.
    Rect cell;
    Vector2 origin{0};     // pen position on the baseline
    float advance = 0;
    float pointSize = 0;   // the size it was drawn at, in points
    bool bold = false;
    bool italic = false;
    int link = -1;         // index into TextLayout::links
};

struct TextLine {
    int firstCharacter = 0;  // into TextLayout::characters
    int characterCount = 0;  // includes the spaces and "\n" that end the line
    float baseline = 0;      // y of the baseline
    float ascender = 0;      // above the baseline, > 0
    float descender = 0;     // below the baseline, >= 0
    float left = 0;          // x where the line starts
    float width = 0;         // without the spaces that end it
    Rect Box() const { return {left, baseline - descender, width, ascender + descender}; }
};

struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int characterCount = 0;
    std::vector<Rect> rects;  // one per line the link covers: its characters' cells together (for underlines)
};

class TextLayout {
public:
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<TextLink> links;
    Rect rect;              // the layout rectangle
    Rect textBounds;        // the lines' boxes together (empty text: zero size at the aligned corner)
    Rect meshBounds;        // the visible quads together (no visible character: zero size)
    float fontSize = 0;     // the size used, in points (the auto-size result when auto-sizing)
    int visibleCount = 0;   // number of quads
    uint32_t atlasVersion = 0;  // GlyphCache::Version() the UVs belong to

    // The link of the character whose cell contains p (local space), or null.
    // Valid while the layout lives.
    const TextLink* LinkAt(Vector2 p) const;
    // Index of the character whose cell contains p, or -1.
    int CharacterAt(Vector2 p) const;
    // The visible characters in quad order.
    std::vector<const TextCharacter*> VisibleCharacters() const;
    // Gives every character the colour it has under a new text colour, as a
    // fresh layout would; nothing else changes (a colour tween needs no relayout).
    void Recolor(Color32 textColor);
};

} // namespace eng
