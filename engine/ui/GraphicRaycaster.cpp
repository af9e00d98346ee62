/*
 * Finds the graphics of one canvas that lie under a pointer and appends them to a result list,
 * frontmost first. Raycast settles the camera and the nearest blocking world hit, Collect numbers
 * the graphics in drawing order, and each candidate then has to pass the target, rect, facing and
 * distance tests. The two priority methods give this canvas's rank among overlays, and a canvas
 * that is not an overlay gets the lowest possible value.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/reflect/Reg.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/WorldPicking.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

// Holds a plain pointer, valid only within the Raycast call that collected it.
struct Candidate {
    Graphic* graphic;
    int depth;
};

// Graphics in drawing order below root, leaving out subtrees handed to another raycaster.
void Collect(SceneObject* o, const GraphicRaycaster* self, bool isRoot, int& depth, std::vector<Candidate>& out) {
    if (!o->ActiveInHierarchy()) return;
    // A nested raycaster with a working canvas reports its own subtree, so descending here would
    // list those graphics twice. One without an enabled canvas reports nothing, so its subtree
    // stays with this raycaster.
    if (!isRoot)
        for (GraphicRaycaster* other : o->GetComponents<GraphicRaycaster>())
            if (other != self && other->IsActiveAndEnabled() && other->GetCanvas()) return;
    // The counter is shared through the whole recursion: a parent gets a lower number than its
    // children, and an earlier sibling's subtree lower numbers than a later one's. Graphics that
    // are not raycast targets are numbered too.
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) out.push_back({g, depth++});
    for (const auto& c : o->Children()) Collect(c.get(), self, false, depth, out);
}

} // namespace

// Looks only on this object, not its ancestors; without an enabled canvas here, Raycast adds
// nothing.
Canvas* GraphicRaycaster::GetCanvas() const {
    for (Canvas* c : GetObject()->GetComponents<Canvas>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* c = GetCanvas();
    return c ? c->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* c = GetCanvas();
    return c && c->DrawsAsOverlay() ? c->SortingCanvas()->sortingOrder : INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* c = GetCanvas();
    if (!c || !c->DrawsAsOverlay()) return INT_MIN;
    // later-enabled root canvases of equal order draw later
    std::vector<Canvas*> all = Canvas::ActiveCanvases();
    // The rank is the root canvas's position in the active list, so the second entry gives 1; a
    // root that is not listed counts as 0.
    auto it = std::find(all.begin(), all.end(), c->RootCanvas());
    return it == all.end() ? 0 : (int)(it - all.begin());
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    // Must come before the camera, rects and matrices are read below, so that the tests see the
    // updated state.
    canvas->RootCanvas()->UpdateRoot();
    Camera* cam = canvas->DrawsAsOverlay() ? nullptr : canvas->EventCamera();
    Vector2 screen = eventData.position;
    if (!canvas->DrawsAsOverlay() && !cam) return;  // a world canvas with no camera to see it
    // A camera may cover only part of the screen, and points outside its part cannot hit this
    // canvas.
    if (cam && !CameraBridge::PixelRect(cam).Contains(screen)) return;

    Ray ray = CameraBridge::ScreenPointToRay(cam, screen);
    Vector3 viewDir = cam ? CameraBridge::Rotation(cam) * Vector3(0, 0, 1) : Vector3(0, 0, 1);

    // Infinity means nothing blocks, since no distance exceeds it.
    float blockDistance = std::numeric_limits<float>::infinity();
    if (cam && blockingObjects != BlockingObjects::None) {
        // The picks reach as far as the clip range is long: near 0.3 and far 1000 give 999.7.
        float far = CameraBridge::FarClip(cam) - CameraBridge::NearClip(cam);
        std::vector<WorldHit> hits;
        if (blockingObjects == BlockingObjects::TwoD || blockingObjects == BlockingObjects::All)
            WorldPicking::Pick2D(ray, far, blockingMask, hits);
        if (blockingObjects == BlockingObjects::ThreeD || blockingObjects == BlockingObjects::All)
            WorldPicking::Pick3D(ray, far, blockingMask, hits);
        // The nearest hit of either kind wins: with a blocker at 5, a graphic at 7 is dropped and
        // one at 3 is kept.
        for (const WorldHit& h : hits) blockDistance = std::min(blockDistance, h.distance);
    }

    int depth = 0;
    std::vector<Candidate> candidates;
    Collect(GetObject(), this, true, depth, candidates);
    struct Hit {
        Graphic* graphic;
        int depth;
        float distance;
    };
    std::vector<Hit> hits;
    for (const Candidate& c : candidates) {
        Graphic* g = c.graphic;
        // The canvas check also protects the result loop, which dereferences GetCanvas without
        // testing it.
        if (!g->raycastTarget || !g->GetCanvas()) continue;
        if (!g->Raycast(screen, cam)) continue;
        const Matrix4x4& m = g->GetTransform()->LocalToWorldMatrix();
        // The facing comes from the x and y axes, so mirroring one of them flips it just as a half
        // turn about y does. A graphic seen exactly edge-on counts as reversed.
        Vector3 forward = glm::normalize(glm::cross(Vector3(m[0]), Vector3(m[1])));
        if (ignoreReversedGraphics && glm::dot(viewDir, forward) <= 0) continue;
        float distance = 0;
        if (cam) {
            Vector3 p(m[3]);
            float denom = glm::dot(ray.direction, forward);
            // Distance along the ray to the graphic's plane: from z = -10 straight towards a plane
            // at z = 0 it is 10. A ray almost parallel to the plane gets 0 instead of a division
            // by nearly zero.
            distance = std::abs(denom) > 1e-8f ? glm::dot(p - ray.origin, forward) / denom : 0.0f;
            if (distance < 0 || distance > blockDistance) continue;
        }
        hits.push_back({g, c.depth, distance});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    for (const Hit& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->GetObject();
        r.module = this;
        r.distance = h.distance;
        // Counts on from hits already in the list: after two earlier results, the first one added
        // here gets index 2.
        r.index = (float)results.size();
        r.depth = h.depth;
        // Sorting is taken from the graphic's own nearest canvas, which may be a nested one rather
        // than the canvas beside this raycaster.
        const Canvas* sorting = h.graphic->GetCanvas()->SortingCanvas();
        r.sortingOrder = sorting->sortingOrder;
        r.sortingLayer = SortingLayer::GetLayerValueFromName(sorting->sortingLayerName);
        r.screenPosition = screen;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(h.graphic->GetRectTransform(), screen, cam,
                                                                 r.worldPosition);
        // Points back against the camera's view direction, not along the graphic's own plane
        // normal.
        r.worldNormal = -viewDir;
        results.push_back(r);
    }
}

} // namespace eng

ENG_REGISTER(GraphicRaycaster) {
    using eng::GraphicRaycaster;
    eng::RegisterEnum<GraphicRaycaster::BlockingObjects>("GraphicRaycaster.BlockingObjects",
                                                         {{"None", 0}, {"TwoD", 1}, {"ThreeD", 2}, {"All", 3}});
    eng::Reg<GraphicRaycaster, eng::BaseRaycaster>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
        .Field("blockingObjects", &GraphicRaycaster::blockingObjects)
        .Field("blockingMask", &GraphicRaycaster::blockingMask);
}
