#pragma once
// A point light in 2D: it brightens what its cameras show within `range`
// world units of its object, by color x intensity at the middle falling off
// smoothly to nothing at the edge (added to the picture, as a glow). Lights
// are drawn over the renderers of every camera whose culling mask has the
// light's layer, in the order they were enabled. Intensity above 1 saturates
// the middle; 0, a range of 0 or a disabled light draws nothing.

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class Camera;
class DrawList;

class Light : public Behaviour {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;  // world units

    // The world box it lights (a zero box at its position when it lights nothing).
    Bounds LitBounds() const;
    bool Lights() const;

    void OnEnable() override;
    void OnDisable() override;

    // Used by the render system: adds its glow to a camera's list, over the rest.
    void Submit(DrawList& list, const Camera& camera);

private:
    MeshData glow;
};

} // namespace eng
