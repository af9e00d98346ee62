#include "engine/text/TextLayout.h"

namespace eng {

namespace {
// Cells are half-open on the right and top; a point on the outer edge of the
// last cell still counts so that a tap on the text's border hits it.
bool CellContains(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}
} // namespace

const TextLink* TextLayout::LinkAt(Vector2 p) const {
    // By character rather than by the links' rectangles, so that the innermost of nested links wins.
    for (const TextCharacter& c : characters) {
        if (c.link >= 0 && c.line >= 0 && c.cell.width > 0 && CellContains(c.cell, p) && c.link < (int)links.size())
            return &links[(size_t)c.link];
    }
    return nullptr;
}

int TextLayout::CharacterAt(Vector2 p) const {
    for (int i = 0; i < (int)characters.size(); ++i) {
        const TextCharacter& c = characters[(size_t)i];
        if (c.line >= 0 && c.cell.width > 0 && CellContains(c.cell, p)) return i;
    }
    return -1;
}

std::vector<const TextCharacter*> TextLayout::VisibleCharacters() const {
    std::vector<const TextCharacter*> out;
    out.reserve((size_t)visibleCount);
    for (const TextCharacter& c : characters)
        if (c.visible) out.push_back(&c);
    return out;
}

} // namespace eng

void eng::TextLayout::Recolor(Color32 textColor) {
    for (TextCharacter& c : characters)
        c.color = c.hasTagColor ? Color32{c.tagColor.r, c.tagColor.g, c.tagColor.b, (uint8_t)((c.tagColor.a * textColor.a + 127) / 255)}
                                : textColor;
}
