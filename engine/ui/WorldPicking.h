#pragma once
// How the event system finds world objects under a pointer: ray picks against
// 2D colliders and 3D box colliders. The physics library provides them, but the
// canvas library does not link it; an executable that links both installs the
// picks by including engine/ui/PhysicsPicking.h in one of its .cpp files
// (until then the physics raycasters find nothing and say so once).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class SceneObject;

struct WorldHit {
    Ref<SceneObject> object;  // the collider's object
    Vector3 point{0};         // world
    Vector3 normal{0};
    float distance = 0;       // along the ray, world units
};

namespace WorldPicking {

// Appends the colliders along the ray within maxDistance on the layers of mask, nearest first.
using PickFunction = std::function<void(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out)>;

void Install2D(PickFunction pick);
void Install3D(PickFunction pick);
bool Has2D();
bool Has3D();
// False (with one warning per kind) when nothing is installed.
bool Pick2D(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out);
bool Pick3D(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out);

} // namespace WorldPicking
} // namespace eng
