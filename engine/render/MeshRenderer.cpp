/*
 * Hands a mesh built by code to the base renderer, and reports nothing to draw while it has no
 * vertices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Reg.h"

namespace eng {

void MeshRenderer::SetMesh(MeshData mesh) {
    geometry.mesh = std::move(mesh);
    // Old parts are index ranges into the mesh just replaced.
    geometry.parts.clear();
}

void MeshRenderer::Clear() {
    geometry.mesh.Clear();
    geometry.parts.clear();
}

bool MeshRenderer::UpdateGeometry() {
    geometry.texture = texture;
    return !geometry.mesh.vertices.empty();
}

} // namespace eng

ENG_REGISTER(MeshRenderer) {
    using eng::MeshRenderer;
    eng::Reg<MeshRenderer, eng::Renderer>("MeshRenderer").Field("texture", &MeshRenderer::texture);
}
