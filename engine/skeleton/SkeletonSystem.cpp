/*
 * Keeps one world's list of skeleton components and advances their players once per animation
 * phase. Add and Remove maintain the list, and OnAnimate walks it in the order of adding. Entries
 * are Refs, so one whose component is gone shows up as dangling and is dropped instead of
 * followed.
 */
#include "engine/skeleton/SkeletonSystem.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonPlayer.h"

#include <algorithm>

namespace eng {

SkeletonSystem* SkeletonSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<SkeletonSystem>() : nullptr;
}

void SkeletonSystem::Add(Behaviour* component) {
    if (!component) return;
    for (const Ref<Behaviour>& c : components)
        if (c.Get() == component) return;
    components.emplace_back(component);
}

void SkeletonSystem::Remove(Behaviour* component) {
    // Dangling entries are swept out along with the named component.
    std::erase_if(components, [component](const Ref<Behaviour>& c) { return c.Get() == component || c.IsDangling(); });
}

size_t SkeletonSystem::Count() const {
    return (size_t)std::count_if(components.begin(), components.end(), [](const Ref<Behaviour>& c) { return c.Get() != nullptr; });
}

void SkeletonSystem::OnAnimate() {
    std::erase_if(components, [](const Ref<Behaviour>& c) { return c.IsDangling(); });
    const float dt = Time::DeltaTime();
    // A copy: handlers may enable, disable or destroy skeletons on the way.
    const std::vector<Ref<Behaviour>> now = components;
    for (const Ref<Behaviour>& ref : now) {
        Behaviour* b = ref.Get();
        // Checked just before each step, since an earlier player's handlers may have changed this
        // component after the copy was taken.
        if (!b || !b->IsActiveAndEnabled() || b->IsDestroyRequested()) continue;
        if (auto* player = dynamic_cast<SkeletonPlayer*>(b)) player->UpdateAnimation(dt);
    }
}

namespace {
[[maybe_unused]] const bool registered = [] {
    World::RegisterSystem(SystemOrder::Animation, [](World&) { return std::make_unique<SkeletonSystem>(); });
    return true;
}();
} // namespace

} // namespace eng
