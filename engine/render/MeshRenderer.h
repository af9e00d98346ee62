#pragma once
// Draws a triangle mesh given by code (text glyphs, skeletons, effects) at its
// object: positions in local units (y up), uv into the main texture (v from
// the bottom), a straight RGBA colour per vertex, times the material's
// "_Color". The whole mesh uses `texture` (null: the material's "_MainTex"),
// or it is drawn in parts, each an index range with its own texture.

#include "engine/render/Renderer.h"

#include <vector>

namespace eng {

class MeshRenderer : public Renderer {
public:
    TexturePtr texture;

    // Replaces the mesh (and drops the parts).
    void SetMesh(MeshData mesh);
    const MeshData& Mesh() const { return geometry.mesh; }
    // For editing in place (vertex effects); the change shows in the next frame drawn.
    MeshData& MutableMesh() { return geometry.mesh; }
    // Index ranges (whole triangles) drawn one after another, each with its texture.
    void SetParts(std::vector<RenderGeometry::Part> parts) { geometry.parts = std::move(parts); }
    const std::vector<RenderGeometry::Part>& Parts() const { return geometry.parts; }
    void Clear();

protected:
    bool UpdateGeometry() override;
};

} // namespace eng
