#pragma once
// Steps the skeleton components of one world in the animation phase of every
// frame (after delayed calls, before the late steps): each enabled component
// on an active object, in the order they were enabled, advances by
// Time::DeltaTime() (scaled game time). Meshes are built later, in the late
// step (world) or when the canvas draws (canvas), so late steps that move
// bones still show.

#include "engine/core/Ref.h"
#include "engine/scene/World.h"

#include <vector>

namespace eng {

class Behaviour;
class SkeletonPlayer;

class SkeletonSystem : public WorldSystem {
public:
    // The current world's system; null without a world.
    static SkeletonSystem* Current();

    // From the components' enable and disable notices; adding twice is ignored.
    void Add(Behaviour* component);
    void Remove(Behaviour* component);
    size_t Count() const;

    void OnAnimate() override;

private:
    std::vector<Ref<Behaviour>> components;
};

} // namespace eng
