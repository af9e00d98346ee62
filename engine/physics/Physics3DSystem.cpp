/*
 * Keeps a list of one world's 3D colliders and hands out those that are usable now. Entries are
 * weak in effect: a collider that was destroyed reads as null through its Ref, so readers must
 * test before use. Order of insertion is kept, since erasing does not reorder the rest.
 */
#include "engine/physics/Physics3DSystem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace eng {

Physics3DSystem* Physics3DSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<Physics3DSystem>() : nullptr;
}

Physics3DSystem* Physics3DSystem::Of(const SceneObject* o) {
    World* w = o ? o->GetWorld() : nullptr;
    return w ? w->GetSystem<Physics3DSystem>() : nullptr;
}

void Physics3DSystem::Add(Collider* c) { colliders.push_back(c); }

void Physics3DSystem::Remove(Collider* c) {
    // Just the first match is erased, so a collider added twice needs two removals.
    auto it = std::find_if(colliders.begin(), colliders.end(), [c](const Ref<Collider>& r) { return r == c; });
    if (it != colliders.end()) colliders.erase(it);
    // drop the ones destroyed without being disabled
    colliders.erase(std::remove_if(colliders.begin(), colliders.end(), [](const Ref<Collider>& r) { return !r; }),
                    colliders.end());
}

std::vector<Collider*> Physics3DSystem::Colliders() const {
    std::vector<Collider*> out;
    out.reserve(colliders.size());
    for (const auto& r : colliders)
        if (Collider* c = r.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

} // namespace eng

namespace {
// Initialising this constant runs the registration as a side effect; its value is not read.
[[maybe_unused]] const bool registered = [] {
    eng::World::RegisterSystem(eng::SystemOrder::Physics3D, [](eng::World&) { return std::make_unique<eng::Physics3DSystem>(); });
    return true;
}();
} // namespace
