#pragma once
// Base of everything drawn on a canvas: a colour, a material, a hit-test flag and a mesh in
// the element's local space (RectTransform units, y up), rebuilt when its inputs
// change.
//
// The mesh is built by OnPopulateMesh (with the colour baked into the vertex
// colours), then passed through the mesh modifiers: every active, enabled
// component on the same object that implements IMeshModifier (component
// order), then the functions added with AddMeshModifier (in order). The
// result is drawn until the next rebuild; GetMutableMesh lets a per-frame vertex
// effect change it in place (its changes last until the next rebuild).
//
// Rebuilds happen on use (drawing, GetMesh) when the rect, colour, modifier
// list or a subclass's inputs changed, or after SetVerticesDirty. Fields may
// therefore be written directly.
//
// Hit test: a graphic with raycastTarget is hit where the screen point falls
// inside its rect and every raycast filter on it and its ancestors (masks,
// canvas groups, an image's alpha threshold) lets the point through.

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/MeshModifierList.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Camera;
class Canvas;
class RectTransform;

// A component that can refuse hits at a screen point on its object's graphics
// and those below it (masks, images with an alpha threshold).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

// The inputs a mesh was built from, compared byte for byte.
class MeshKey {
public:
    template <class T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void Add(const std::string& s) {
        Add(s.size());
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void Clear() { bytes.clear(); }
    bool operator==(const MeshKey&) const = default;

private:
    std::vector<unsigned char> bytes;
};

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Drawn with its shader and parameters ("_Color" multiplies); null: "UI/Default".
    MaterialPtr material;

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas above, or null (then nothing draws or is hit).
    Canvas* GetCanvas() const;

    void SetVerticesDirty() { verticesDirty = true; }
    // The material is read when drawing: nothing waits to be rebuilt for it.
    void SetMaterialDirty() {}
    void SetAllDirty() { SetVerticesDirty(); }

    // The mesh to draw (local space), rebuilt first when needed.
    const MeshData& GetMesh();
    // The same, for per-frame vertex effects.
    MeshData& GetMutableMesh();
    // Rebuilds now if the inputs changed; true when it rebuilt.
    bool UpdateGeometry();
    // Functions run after the component modifiers on each rebuild. The id removes it.
    int AddMeshModifier(MeshModifierFunction fn);
    void RemoveMeshModifier(int id);

    // The picture the mesh samples; invalid (draws white) by default.
    virtual TextureView MainTexture() const { return {}; }
    virtual TexturePtr MainTexturePtr() const { return nullptr; }

    // True when the screen point hits this graphic (rect and filters), as the
    // event system asks it. Ignores raycastTarget and activity (the raycaster checks those).
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Sets the rect to the picture's own size (images); nothing in the base.
    virtual void SetNativeSize() {}

    // A colour multiplied in when drawing, apart from `color` (widgets tint
    // their graphics with it, so a tween of `color` and a button's state do not
    // fight). CrossFadeColor moves it to target over duration seconds
    // (unscaled when ignoreTimeScale); 0 sets it at once.
    Color TintColor() const { return tint; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    void Update() override;

    void Awake() override;
    void OnEnable() override { SetAllDirty(); }

protected:
    // Fills mesh (cleared) in local space: the base fills the rect with the colour.
    virtual void OnPopulateMesh(MeshData& mesh);
    // Adds the inputs the mesh depends on beyond the rect, pivot, colour and modifiers.
    virtual void AppendMeshKey(MeshKey& /*key*/) const {}
    // The colour baked into vertices: color, as 8-bit.
    Color32 VertexColor() const { return Color32::FromColor(color); }
    // Adds a rectangle quad (bottom-left, top-left, top-right, bottom-right) with uvs.
    static void AddQuad(MeshData& mesh, const Rect& r, const Rect& uv, Color32 c);

private:
    void MakeKey(MeshKey& key) const;

    MeshData mesh;
    MeshKey builtKey;
    MeshModifierList modifiers;
    bool verticesDirty = true;
    Color tint = Color::White();
    Color fadeFrom = Color::White(), fadeTo = Color::White();
    float fadeDuration = 0, fadeElapsed = 0;
    bool fading = false, fadeUnscaled = true;
};

} // namespace eng
