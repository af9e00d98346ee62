/*
 * Turns a pointer position into hits on world colliders seen by the camera on this object. The
 * base Raycast checks the camera, builds the ray and calls the virtual Pick, which selects the 3D
 * or 2D query; it then appends the hits to the shared results. The 2D class runs that same path
 * and afterwards fills in sorting values from the renderers.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/WorldPicking.h"

namespace eng {

Camera* PhysicsRaycaster::EventCamera() const { return CameraBridge::CameraOn(GetObject()); }

uint32_t PhysicsRaycaster::FinalEventMask() const {
    Camera* cam = EventCamera();
    // A layer needs its bit in both masks: 0110 and 0011 leave 0010. Without a camera the mask is
    // 0, which selects no layer.
    return cam ? CameraBridge::CullingMask(cam) & eventMask : 0u;
}

bool PhysicsRaycaster::Pick(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) const {
    return WorldPicking::Pick3D(ray, maxDistance, mask, out);
}

bool Physics2DRaycaster::Pick(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) const {
    return WorldPicking::Pick2D(ray, maxDistance, mask, out);
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    // Results may already hold hits from elsewhere; remembering the old size confines the sorting
    // values to the hits appended here.
    size_t first = results.size();
    PhysicsRaycaster::Raycast(eventData, results);
    // flat sprites at one depth: what draws on top is hit first
    for (size_t i = first; i < results.size(); ++i)
        if (SceneObject* o = results[i].GetObject())
            if (Renderer* r = o->GetComponent<Renderer>(); r && r->IsEnabled()) {
                results[i].sortingLayer = r->SortingLayerValue();
                results[i].sortingOrder = r->sortingOrder;
            }
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* cam = EventCamera();
    if (!cam || !CameraBridge::IsActive(cam)) return;
    // A pointer outside the camera's part of the screen hits nothing through it.
    if (!CameraBridge::PixelRect(cam).Contains(eventData.position)) return;
    Ray ray = CameraBridge::ScreenPointToRay(cam, eventData.position);
    float near = CameraBridge::NearClip(cam);
    float far = CameraBridge::FarClip(cam);
    std::vector<WorldHit> hits;
    if (!Pick(ray, far, FinalEventMask(), hits)) return;
    for (const WorldHit& h : hits) {
        // The far limit is passed to the query, but the near one is applied here: hits closer than
        // the near clip distance are skipped.
        if (!h.object || h.distance < near) continue;
        RaycastResult r;
        r.gameObject = h.object;
        r.module = this;
        r.distance = h.distance;
        // Counts on from what the shared list holds: with three results already there, the next
        // hits get 3 and 4.
        r.index = (float)results.size();
        r.worldPosition = h.point;
        r.worldNormal = h.normal;
        r.screenPosition = eventData.position;
        results.push_back(r);
    }
}

} // namespace eng

ENG_REGISTER(PhysicsRaycaster) {
    using eng::PhysicsRaycaster;
    eng::Reg<PhysicsRaycaster, eng::BaseRaycaster>("PhysicsRaycaster").Field("eventMask", &PhysicsRaycaster::eventMask);
    eng::Reg<eng::Physics2DRaycaster, PhysicsRaycaster>("Physics2DRaycaster");
}
