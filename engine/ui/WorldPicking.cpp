/*
 * Keeps one pick function for 2D and one for 3D in shared state and forwards ray queries to the
 * one installed. With none installed, a query leaves the hit list alone and returns false.
 */
#include "engine/ui/WorldPicking.h"

#include "engine/core/Log.h"

namespace eng::WorldPicking {

namespace {
struct Picks {
    PickFunction pick2D, pick3D;
    bool warned2D = false, warned3D = false;
};
// A function-local static is built on first use, so an Install call made during another file's
// static construction still finds it ready.
Picks& P() {
    static Picks p;
    return p;
}
} // namespace

void Install2D(PickFunction pick) { P().pick2D = std::move(pick); }
void Install3D(PickFunction pick) { P().pick3D = std::move(pick); }
bool Has2D() { return (bool)P().pick2D; }
bool Has3D() { return (bool)P().pick3D; }

bool Pick2D(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) {
    if (!P().pick2D) {
        if (!P().warned2D) Log::Warning("Physics2DRaycaster: no 2D picking installed (include engine/ui/PhysicsPicking.h)");
        P().warned2D = true;
        return false;
    }
    // True means that a pick function ran; the ray may still have hit nothing.
    P().pick2D(ray, maxDistance, mask, out);
    return true;
}

bool Pick3D(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) {
    if (!P().pick3D) {
        if (!P().warned3D) Log::Warning("PhysicsRaycaster: no 3D picking installed (include engine/ui/PhysicsPicking.h)");
        P().warned3D = true;
        return false;
    }
    P().pick3D(ray, maxDistance, mask, out);
    return true;
}

} // namespace eng::WorldPicking
