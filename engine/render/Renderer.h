#pragma once
// Base of everything the cameras draw from the scene: sprites, meshes, lines,
// particles. A renderer builds its geometry in its own space (local units, y
// up), and the render system culls it by its world bounds, sorts it by
// sorting layer, order in layer and distance, and draws it with its material.
//
// Materials: the shared material is whatever was assigned (null: the
// renderer's default shader, "Sprites/Default"); GetSharedMaterial never
// copies. GetMaterial makes the renderer's own copy of it on first use (and
// draws with that from then on), so writing to it changes this renderer
// only; SetMaterial makes the given material the renderer's own (no copy).
//
// Sorting layer: by name (unknown names log a warning and use "Default") or
// by id (SortingLayer.h).

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace eng {

class Camera;

// What a renderer draws, in its own space: a mesh, in parts by texture.
struct RenderGeometry {
    struct Part {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        TexturePtr texture;  // null: the material's "_MainTex"
    };
    MeshData mesh;
    TexturePtr texture;       // of the whole mesh when there are no parts
    std::vector<Part> parts;  // empty: one draw of the whole mesh
};

class Renderer : public Behaviour {
public:
    int sortingOrder = 0;

    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int SortingLayerID() const;
    void SetSortingLayerID(int id);
    // The layer's drawing position (DrawKey::sortingLayer).
    int SortingLayerValue() const;

    const MaterialPtr& GetSharedMaterial() const { return material; }
    void SetSharedMaterial(MaterialPtr m);
    MaterialPtr GetMaterial();
    void SetMaterial(MaterialPtr m);
    // True once the renderer draws with a material of its own.
    bool HasOwnMaterial() const { return ownMaterial; }

    // World box of what it draws (brought up to date first); a zero box at the
    // object's position when it draws nothing.
    Bounds GetBounds();
    // Whether some camera's view met its bounds in the last frame rendered.
    bool IsVisible() const { return visible; }

    void Awake() override;

    // ---- used by the render system ----
    // Brings the geometry and world bounds up to date; false when it draws nothing.
    bool Prepare();
    const Bounds& WorldBounds() const { return worldBounds; }
    // Adds its draws to a camera's list.
    void Submit(DrawList& list, const Camera& camera) const;
    bool drawable = false;       // prepared this frame with something to draw
    bool seenThisFrame = false;  // some camera's view met it this frame
    bool visible = false;        // as last notified

protected:
    // Brings `geometry` up to date for this frame (rebuilding only what
    // changed); false when there is nothing to draw.
    virtual bool UpdateGeometry() = 0;
    // Geometry space to world; the object's local space unless overridden.
    virtual Matrix4x4 GeometryToWorld() const;
    // The shader a renderer without a material draws with.
    virtual const char* DefaultShaderName() const { return "Sprites/Default"; }

    RenderGeometry geometry;

private:
    std::string sortingLayerName = "Default";
    MaterialPtr material;
    bool ownMaterial = false;
    Bounds worldBounds;
};

} // namespace eng
