#include "engine/ui/CanvasSystem.h"

#include "engine/render/Bitmap.h"
#include "engine/render/PixelSpace.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace eng {

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const Ref<T>& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
}

template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list)
        if (T* p = r.Get()) out.push_back(p);
    return out;
}

} // namespace

CanvasSystem* CanvasSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<CanvasSystem>() : nullptr;
}

void CanvasSystem::Register(Canvas* canvas) { AddOnce(canvases, canvas); }
void CanvasSystem::Unregister(Canvas* canvas) { RemoveFrom(canvases, canvas); }
std::vector<Canvas*> CanvasSystem::Canvases() const { return Live(canvases); }

void CanvasSystem::AddRaycaster(BaseRaycaster* r) { AddOnce(raycasters, r); }
void CanvasSystem::RemoveRaycaster(BaseRaycaster* r) { RemoveFrom(raycasters, r); }
std::vector<BaseRaycaster*> CanvasSystem::Raycasters() const { return Live(raycasters); }

void CanvasSystem::AddEventSystem(EventSystem* e) {
    RemoveFrom(eventSystems, e);
    eventSystems.emplace_back(e);
}
void CanvasSystem::RemoveEventSystem(EventSystem* e) { RemoveFrom(eventSystems, e); }

EventSystem* CanvasSystem::CurrentEventSystem() const {
    for (auto it = eventSystems.rbegin(); it != eventSystems.rend(); ++it)
        if (EventSystem* e = it->Get()) return e;
    return nullptr;
}

void CanvasSystem::OnInput() {
    for (Canvas* c : Canvases())
        if (c->IsRootCanvas()) c->UpdateRoot();
    if (EventSystem* e = CurrentEventSystem())
        if (e->IsActiveAndEnabled()) e->Process();
}

void CanvasSystem::DrawOverlay(Bitmap& screen, Rasterizer& rasterizer) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvases())
        if (c->IsRootCanvas() && c->DrawsAsOverlay()) {
            c->UpdateRoot();
            roots.push_back(c);
        }
    if (roots.empty() || screen.Empty()) return;
    std::vector<Canvas*> batches = CanvasPainter::Batches(roots);
    CanvasPainter::RefreshGeometry(batches);
    Matrix4x4 toScreen = PixelSpace::BottomUpToPixels(screen.Height());
    CanvasPainter painter(toScreen, screen.Width(), screen.Height(), rasterizer);
    ShaderPtr shader = ShaderRegistry::Shared().Find(ShaderRegistry::UIDefault);
    for (Canvas* batch : batches)
        painter.Paint(*batch, [&](const CanvasDrawItem& item) {
            Matrix4x4 toPixels = toScreen * item.localToWorld;
            DrawCall call;
            call.vertices = item.vertices;
            call.indices = item.indices;
            call.toPixels = &toPixels;
            call.shader = shader.get();
            call.mainTexture = item.texture;
            RasterState state;
            state.clip = item.clip;
            state.mask = item.mask.get();
            rasterizer.Draw(screen, call, state);
        });
}

namespace {
[[maybe_unused]] const bool registered = [] {
    // after the input state (-1000), so the screen and fingers are this frame's
    World::RegisterSystem(-500, [](World&) { return std::make_unique<CanvasSystem>(); });
    return true;
}();
} // namespace

} // namespace eng
