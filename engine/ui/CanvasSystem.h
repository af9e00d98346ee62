#pragma once
// The interface service of one world: the enabled canvases, raycasters and
// event systems, the per-frame root update of the canvases and the pointer
// events (in the input phase, after the input state: before the fixed and
// per-frame steps), and the drawing of canvases through the render system.

#include "engine/render/Rasterizer.h"
#include "engine/render/RenderContributor.h"
#include "engine/core/Ref.h"
#include "engine/scene/World.h"

#include <vector>

namespace eng {

class BaseRaycaster;
class Canvas;
class EventSystem;
class WorldTextBase;

class CanvasSystem : public WorldSystem, public RenderContributor {
public:
    // The current world's system (null without a world).
    static CanvasSystem* Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Live, enabled canvases in the order they were enabled.
    std::vector<Canvas*> Canvases() const;

    void AddRaycaster(BaseRaycaster* r);
    void RemoveRaycaster(BaseRaycaster* r);
    std::vector<BaseRaycaster*> Raycasters() const;

    // The current event system is the one enabled last that is still enabled.
    void AddEventSystem(EventSystem* e);
    void RemoveEventSystem(EventSystem* e);
    EventSystem* CurrentEventSystem() const;

    void OnInput() override;
    // Before the render system: world texts rebuilt (again while the glyph
    // atlas moves) and handed to their renderers.
    void OnRender() override;

    void AddWorldText(WorldTextBase* t);
    void RemoveWorldText(WorldTextBase* t);

    // ---- drawing (called by the render system) ----
    // Overlay canvases (and camera canvases without a camera) over the finished
    // screen picture, whose pixels are the screen's.
    void DrawOverlay(Bitmap& screen, Rasterizer& rasterizer) override;
    // Camera canvases of this camera and world canvases on its culling mask, as
    // items of its pass: the canvas's sorting layer and order, at the distance
    // of the canvas's plane.
    void CollectForCamera(const Camera& camera, DrawList& list) override;

private:
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<BaseRaycaster>> raycasters;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<WorldTextBase>> worldTexts;
    bool contributing = false;  // added to the world's render system
    Rasterizer maskRasterizer;  // masks of camera passes
};

} // namespace eng
