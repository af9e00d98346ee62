#pragma once
// The list of enabled 3D colliders of one World, in the order they were enabled,
// which the ray picks walk.

#include "engine/core/Ref.h"
#include "engine/scene/World.h"

#include <vector>

namespace eng {

class Collider;
class SceneObject;

class Physics3DSystem : public WorldSystem {
public:
    static Physics3DSystem* Current();
    static Physics3DSystem* Of(const SceneObject* object);

    void Add(Collider* c);
    void Remove(Collider* c);
    // Enabled colliders, oldest first.
    std::vector<Collider*> Colliders() const;

private:
    std::vector<Ref<Collider>> colliders;
};

} // namespace eng
