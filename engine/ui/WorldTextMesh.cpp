/*
 * Lays out a text whose block is as large as the text itself. CurrentSettings turns the anchor
 * into a pivot, measures the text without a fixed rectangle and then puts the measured size into
 * the settings. Two caches avoid repeated measuring: the object's last result, and a table of
 * short texts shared by all objects.
 */
#include "engine/ui/WorldTextMesh.h"

#include "engine/text/TextGenerator.h"
#include "engine/ui/TextFieldsRegistration.h"
#include "engine/ui/TextServices.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace eng {

namespace {

// Sizes of short texts already measured: word effects make hundreds of
// one-character texts, most of them the same few letters. Main thread only.
Vector2 MeasureCached(const TextSettings& s) {
    static std::unordered_map<std::string, Vector2> sizes;
    FontLibrary& fonts = TextServices::Fonts();
    // Longer texts are measured directly, which keeps the table's keys small.
    if (s.text.size() > 16) return TextGenerator::PreferredSize(s, fonts, TextServices::Glyphs());
    std::string key;
    auto add = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    const FontLibrary* lib = &fonts;
    add(lib);
    add(s.fontSize);
    add(s.style);
    add(s.lineSpacing);
    add(s.richText);
    add(s.pixelsPerUnit);
    add(s.rasterScale);
    // The length marks where the font key ends; without it, font key "ab" with text "c" would
    // match "a" with "bc".
    add(s.fontKey.size());
    key += s.fontKey;
    key += s.text;
    if (auto it = sizes.find(key); it != sizes.end()) return it->second;
    // Emptying the whole table bounds its memory; it refills as texts are measured again.
    if (sizes.size() > 4096) sizes.clear();
    const Vector2 size = TextGenerator::PreferredSize(s, fonts, TextServices::Glyphs());
    sizes.emplace(std::move(key), size);
    return size;
}

} // namespace

TextSettings WorldTextMesh::CurrentSettings() const {
    Vector2 pivot;
    switch (HorizontalOf(anchor)) {
    case HorizontalAlignment::Left: pivot.x = 0; break;
    case HorizontalAlignment::Center: pivot.x = 0.5f; break;
    case HorizontalAlignment::Right: pivot.x = 1; break;
    }
    // Local y points up, so an upper anchor needs pivot y 1: a block 2 units high then spans y -2
    // to 0.
    switch (VerticalOf(anchor)) {
    case VerticalAlignment::Upper: pivot.y = 1; break;
    case VerticalAlignment::Middle: pivot.y = 0.5f; break;
    case VerticalAlignment::Lower: pivot.y = 0; break;
    }
    TextSettings s = SettingsFor(Vector2(0), pivot, Color32::FromColor(color), PointsPerUnit(), RasterScale());
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    s.verticalOverflow = VerticalOverflow::Overflow;
    s.autoSize = false;
    if (!hasMeasure || !SameTextGeometry(s, measured)) {
        // Stored while the size is still zero, so the next call compares settings in the same
        // state. Text or scale changes are measured again.
        measured = s;
        measuredSize = MeasureCached(s);
        hasMeasure = true;
    }
    s.size = measuredSize;
    return s;
}

} // namespace eng

ENG_REGISTER(WorldTextMesh) {
    using eng::WorldTextMesh;
    eng::detail::RegisterTextEnums();
    eng::Reg<WorldTextMesh, eng::WorldTextBase> reg("WorldTextMesh");
    eng::detail::RegisterTextFields(reg);
    reg.Field("color", &WorldTextMesh::color)
        .Field("anchor", &WorldTextMesh::anchor)
        .Field("characterSize", &WorldTextMesh::characterSize);
}
