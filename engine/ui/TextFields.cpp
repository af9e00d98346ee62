/*
 * Keeps one text layout per component and rebuilds it on demand. The queries and FillMesh go
 * through GetLayout, which calls UpdateLayout to compare the component's current settings with
 * those the layout was built from. A geometry change or a new atlas version generates the layout
 * again, while a colour change only recolours it. The preferred size methods measure separately
 * and leave the kept layout alone.
 */
#include "engine/ui/TextFields.h"

#include "engine/reflect/Reg.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/TextFieldsRegistration.h"
#include "engine/ui/TextServices.h"

#include <cmath>

namespace eng {

bool SameTextSettings(const TextSettings& a, const TextSettings& b) {
    return a.color == b.color && SameTextGeometry(a, b);
}

// Decides whether UpdateLayout may keep its glyphs, so a setting that affects placement has to be
// compared here or changes to it would leave an old layout in use. Floats are compared exactly:
// the smallest change in size rebuilds.
bool SameTextGeometry(const TextSettings& a, const TextSettings& b) {
    return a.text == b.text && a.fontKey == b.fontKey && a.fontSize == b.fontSize && a.style == b.style &&
           a.alignment == b.alignment && a.lineSpacing == b.lineSpacing && a.size == b.size &&
           a.pivot == b.pivot && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.richText == b.richText && a.autoSize == b.autoSize &&
           a.minSize == b.minSize && a.maxSize == b.maxSize && a.pixelsPerUnit == b.pixelsPerUnit &&
           a.rasterScale == b.rasterScale;
}

float QuantizeRasterScale(float scale, float size) {
    // Zero, negative, NaN and infinite scales fall back to 1, as the logarithm below needs a
    // positive finite number.
    if (!(scale > 0) || !std::isfinite(scale)) return 1;
    // Rounds the exponent to the nearest half: a scale of 3 has log2 of about 1.585, which becomes
    // 1.5 and gives about 2.83. Nearby scales share a result, so SameTextGeometry still matches.
    float q = std::exp2(std::round(std::log2(scale) * 2) / 2);
    float biggest = std::max(size, 1.0f);
    // The upper limit shrinks as the text grows: at size 32 the scale stops at 8, since 32 * 8 =
    // 256.
    return std::clamp(q, 1.0f / 16.0f, 256.0f / biggest);
}

TextSettings TextFields::SettingsFor(Vector2 size, Vector2 pivot, Color32 color, float pixelsPerUnit,
                                     float rasterScale) const {
    TextSettings s;
    s.text = text;
    s.fontKey = font;
    s.fontSize = fontSize > 0 ? fontSize : 1;
    s.style = fontStyle;
    s.color = color;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.size = glm::max(size, Vector2(0));
    s.pivot = pivot;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.richText = richText;
    s.autoSize = autoSize;
    // Orders the best-fit range and keeps it at 1 or above: a minSize of 50 with a maxSize of 40
    // becomes 40 to 40. The maximum is derived from the corrected minimum, so it must come second.
    s.minSize = std::max(1.0f, std::min(minSize, maxSize));
    s.maxSize = std::max(s.minSize, maxSize);
    s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    // With autoSize the fitted size is not known yet, so the limit is taken from the largest size
    // it may reach.
    s.rasterScale = QuantizeRasterScale(rasterScale, autoSize ? s.maxSize : s.fontSize);
    return s;
}

bool TextFields::UpdateLayout() {
    TextSettings s = CurrentSettings();
    GlyphCache& glyphs = TextServices::Glyphs();
    // The atlas version is part of the test because the layout's uvs belong to one version of the
    // atlas; equal settings alone are not enough to keep it.
    if (hasLayout && layout.atlasVersion == glyphs.Version() && SameTextGeometry(s, built)) {
        if (s.color == built.color) return false;
        // only the colour changed: the glyphs stay where they are
        layout.Recolor(s.color);
        // Recorded so that the next call sees no difference and returns false.
        built.color = s.color;
        OnLayoutRebuilt();
        return true;
    }
    layout = TextGenerator::Generate(s, TextServices::Fonts(), glyphs);
    // Moved only after Generate has read the settings; s is not used again.
    built = std::move(s);
    hasLayout = true;
    OnLayoutRebuilt();
    return true;
}

// The reference is to the member, so a later rebuild replaces what it shows. Do not hold on to
// links or characters taken from it.
const TextLayout& TextFields::GetLayout() {
    UpdateLayout();
    return layout;
}

float TextFields::PreferredWidth() { return PreferredSize().x; }

float TextFields::PreferredHeight() {
    TextSettings s = CurrentSettings();
    // Only Wrap measures against the rectangle's width; the other modes measure unwrapped lines.
    if (s.horizontalOverflow != HorizontalOverflow::Wrap)
        return TextGenerator::PreferredSize(s, TextServices::Fonts(), TextServices::Glyphs()).y;
    return TextGenerator::PreferredSize(s, s.size.x, TextServices::Fonts(), TextServices::Glyphs()).y;
}

// The two numbers can come from different line breaks: text 500 wide in a 200 wide wrapping
// rectangle reports 500 with the height of its lines wrapped at 200.
Vector2 TextFields::PreferredSize() {
    TextSettings s = CurrentSettings();
    float w = TextGenerator::PreferredSize(s, TextServices::Fonts(), TextServices::Glyphs()).x;
    return {w, PreferredHeight()};
}

Vector2 TextFields::GetPreferredValues(const std::string& otherText, float width) {
    TextSettings s = CurrentSettings();
    s.text = otherText;
    if (width > 0) return TextGenerator::PreferredSize(s, width, TextServices::Fonts(), TextServices::Glyphs());
    return TextGenerator::PreferredSize(s, TextServices::Fonts(), TextServices::Glyphs());
}

int TextFields::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenToLocal(screenPoint, camera, local)) return -1;
    const TextLayout& l = GetLayout();
    const TextLink* link = l.LinkAt(local);
    // The index is the link's distance from the start of the array. A point that misses the plane
    // and one that hits no link both give -1.
    return link ? (int)(link - l.links.data()) : -1;
}

std::string TextFields::GetLinkId(int index) {
    const TextLayout& l = GetLayout();
    return index >= 0 && index < (int)l.links.size() ? l.links[(size_t)index].id : std::string();
}

std::string TextFields::FindLinkId(Vector2 screenPoint, const Camera* camera) {
    // A miss passes -1 on, which GetLinkId answers with an empty string.
    return GetLinkId(FindIntersectingLink(screenPoint, camera));
}

int TextFields::FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenToLocal(screenPoint, camera, local)) return -1;
    return GetLayout().CharacterAt(local);
}

void TextFields::FillMesh(MeshData& mesh) {
    const TextLayout& l = GetLayout();
    TextMesh tm = TextMesh::FromLayout(l);
    mesh.vertices.reserve(mesh.vertices.size() + tm.vertices.size());
    // Taken before vertices are appended, so a mesh that already holds 8 has the text's index 0
    // stored as 8.
    uint32_t base = (uint32_t)mesh.vertices.size();
    for (const TextVertex& v : tm.vertices) mesh.vertices.push_back({Vector2(v.position), v.uv, v.color});
    for (uint32_t i : tm.indices) mesh.indices.push_back(base + i);
}

namespace detail {

void RegisterTextEnums() {
    // The static's initializer runs on the first call only, so repeated calls do not register the
    // names again.
    static const bool once = [] {
        RegisterEnum<FontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldItalic", 3}});
        RegisterEnum<TextAlignment>("TextAlignment", {{"UpperLeft", 0},
                                                      {"UpperCenter", 1},
                                                      {"UpperRight", 2},
                                                      {"MiddleLeft", 3},
                                                      {"MiddleCenter", 4},
                                                      {"MiddleRight", 5},
                                                      {"LowerLeft", 6},
                                                      {"LowerCenter", 7},
                                                      {"LowerRight", 8}});
        RegisterEnum<HorizontalOverflow>("HorizontalOverflow", {{"Wrap", 0}, {"Overflow", 1}, {"Truncate", 2}});
        RegisterEnum<VerticalOverflow>("VerticalOverflow", {{"Overflow", 0}, {"Truncate", 1}});
        return true;
    }();
    (void)once;
}

} // namespace detail
} // namespace eng
