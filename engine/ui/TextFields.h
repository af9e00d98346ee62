#pragma once
// What the four text components have in common: the fields that say what to
// lay out and how, the layout they keep (rebuilt when a field, the rectangle,
// the colour or the glyph atlas changes), and the queries on it.
//
// Components and their roles:
//   CanvasText      interface text on a canvas (the game's "UI text")
//   CanvasRichText  interface rich text on a canvas, with margins ("UI rich text")
//   WorldRichText   rich text in the world, drawn in the camera passes ("world rich text")
//   WorldTextMesh   a text mesh in the world sized by its text ("3D text mesh")
//
// Space: everything returned is in the component's local space (x right, y
// up): canvas units on a canvas, world units in the world (see each
// component for its points per unit). Characters are the layout's
// (engine/text/TextLayout.h): visible character k has the four vertices
// bottom-left, top-left, top-right, bottom-right, and is quad k of the mesh.

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"

#include <string>

namespace eng {

class Camera;

class TextFields {
public:
    virtual ~TextFields() = default;

    std::string text;                    // UTF-8; "\n" breaks lines; tags when richText
    std::string font;                    // font key of the fonts setting; empty: the default font
    float fontSize = 24;                 // points
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;               // times the distance between baselines
    bool richText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool autoSize = false;               // best fit between minSize and maxSize
    float minSize = 10;
    float maxSize = 40;

    const std::string& GetText() const { return text; }
    // Sets the text (the layout follows on next use).
    void SetText(std::string value) { text = std::move(value); }

    // The current layout (rebuilt first when needed).
    const TextLayout& GetLayout();
    // Rebuilds the layout now if anything changed; true when it did.
    bool UpdateLayout();
    // The layout's characters (tags excluded) with their quads, bounds and lines.
    const std::vector<TextCharacter>& Characters() { return GetLayout().characters; }
    int VisibleCharacterCount() { return GetLayout().visibleCount; }
    int LineCount() { return (int)GetLayout().lines.size(); }
    // The lines' boxes together, and the drawn glyphs together (local space).
    Rect TextBounds() { return GetLayout().textBounds; }
    Rect MeshBounds() { return GetLayout().meshBounds; }
    // The point size used (the best-fit result when autoSize).
    float FontSizeUsed() { return GetLayout().fontSize; }

    // The size (local units) the text takes at fontSize: unwrapped width, and
    // the height wrapped to the current width (unwrapped without wrapping).
    float PreferredWidth();
    float PreferredHeight();
    Vector2 PreferredSize();
    // The size another text would take, wrapped to width when width > 0.
    Vector2 GetPreferredValues(const std::string& otherText, float width = 0);

    // The index of the link under a screen point (pixels, bottom-left origin)
    // seen through camera (null: the screen, as for overlay canvases), or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera);
    // The id of a link by index ("" when out of range), and of the link under a screen point.
    std::string GetLinkId(int index);
    std::string FindLinkId(Vector2 screenPoint, const Camera* camera);
    // The index of the character under a screen point, or -1.
    int FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera);

    // The settings the layout is built from (fields plus the component's rect and colour).
    virtual TextSettings CurrentSettings() const = 0;

protected:
    // A screen point in the text's local space; false when it misses the text's plane.
    virtual bool ScreenToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local) const = 0;
    // Called after the layout was rebuilt.
    virtual void OnLayoutRebuilt() {}
    // Settings from the fields for a rectangle, colour and scale.
    TextSettings SettingsFor(Vector2 size, Vector2 pivot, Color32 color, float pixelsPerUnit, float rasterScale) const;
    // The visible quads of the layout as a mesh (positions in local space, uvs in the atlas).
    void FillMesh(MeshData& mesh);
    // The atlas version the layout's uvs belong to.
    uint32_t LayoutAtlasVersion() const { return layout.atlasVersion; }

private:
    TextLayout layout;
    TextSettings built;
    bool hasLayout = false;
};

// Rounds a raster scale to steps of a half octave (and at most 256 pixels a
// glyph), so a zooming camera does not rebuild texts every frame.
float QuantizeRasterScale(float scale, float fontSize);
bool SameTextSettings(const TextSettings& a, const TextSettings& b);
// The same apart from the colour: the same glyphs in the same places.
bool SameTextGeometry(const TextSettings& a, const TextSettings& b);

} // namespace eng
