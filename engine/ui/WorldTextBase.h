#pragma once
// Text in the world: the shared text fields laid out in the object's local
// space (world units, fontSize points = fontSize / PointsPerUnit() units), in
// its colour times the material colour of the renderer that draws it, drawn
// from the glyph atlas in the camera passes. The mesh keeps four vertices per
// visible character in quad order; mesh modifiers (IMeshModifier components
// on the object, and AddMeshModifier functions) run on each rebuild, and
// per-frame vertex effects may edit GetMutableMesh() until the next rebuild.
//
// It draws through a MeshRenderer on its object (added when missing): before
// each frame's rendering the canvas service hands the renderer the current
// mesh and atlas, so the renderer's sorting layer, order and material ("_Color"
// multiplies the text's colour) apply. Disabled, it draws nothing.
//
// Leaves: WorldRichText (a rect with margins) and WorldTextMesh (sized by its text).

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFields.h"

#include <functional>
#include <vector>

namespace eng {

class MeshRenderer;

class WorldTextBase : public Behaviour, public TextFields {
public:
    Color color = Color::White();

    // The mesh (local space), rebuilt first when an input changed.
    const MeshData& GetMesh();
    MeshData& GetMutableMesh();
    // Rebuilds now if an input changed; true when it did.
    bool UpdateGeometry();
    // Rebuilds layout and mesh now.
    void ForceMeshUpdate();
    // After editing the mesh (GetMutableMesh counts as an edit): hands it to the renderer again.
    void UpdateVertexData() { meshRevision++; }
    // Changes whenever the mesh changed (rebuilt or edited).
    uint64_t MeshRevision() const { return meshRevision; }

    int AddMeshModifier(MeshModifierFunction fn);
    void RemoveMeshModifier(int id);

    TexturePtr MainTexture() const;
    // Local units per point.
    virtual float PointsPerUnit() const = 0;
    // The renderer that draws it (null before Awake).
    MeshRenderer* GetRenderer() const;
    // Rebuilds if needed and hands mesh and atlas to the renderer when they changed.
    void PushToRenderer();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool ScreenToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local) const override;
    // Atlas pixels per point, for the main camera's zoom.
    float RasterScale() const;

private:
    void MakeKey(MeshKey& key) const;

    MeshData mesh;
    MeshKey builtKey;
    MeshKey scratchKey;
    bool built = false;
    uint64_t meshRevision = 0;
    uint64_t pushedRevision = ~0ull;
    const Texture* pushedAtlas = nullptr;
    MeshModifierList modifiers;
    friend class CanvasSystem;
    uint64_t canvasTicket = 0;  // the canvas service's entry for this text, 0 when not listed
};

} // namespace eng
