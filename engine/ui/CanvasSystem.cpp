/*
 * Keeps weak lists of the canvases, raycasters, event systems and world texts of one world and
 * drives them through each frame. The input step updates the root canvases and then lets the
 * current event system process the fingers, so hits are tested on updated canvases. The render
 * step rebuilds world texts and hands them to their renderers. Drawing takes two paths that share
 * the same batching and painting: overlay canvases are rasterised straight onto the screen, while
 * the others become items in a camera's draw list.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/PixelSpace.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextServices.h"
#include "engine/ui/WorldTextBase.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace eng {

namespace {

// Adding an item that is already listed keeps its first position, so the list stays in the order
// of first registration. Dead references are swept out on the way.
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

// Copies the living entries into a separate vector, so a list may change while a caller walks the
// result. The raw pointers keep nothing alive.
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
    // Removing first moves a re-added system to the back, where the search for the current one
    // starts. With A, B listed, adding A again gives B, A and makes A current.
    RemoveFrom(eventSystems, e);
    eventSystems.emplace_back(e);
}
void CanvasSystem::RemoveEventSystem(EventSystem* e) { RemoveFrom(eventSystems, e); }

EventSystem* CanvasSystem::CurrentEventSystem() const {
    for (auto it = eventSystems.rbegin(); it != eventSystems.rend(); ++it)
        if (EventSystem* e = it->Get()) return e;
    return nullptr;
}

void CanvasSystem::AddWorldText(WorldTextBase* t) {
    // A ticket other than 0 means the text is already listed, so a second add does nothing.
    if (!t || t->canvasTicket != 0) return;
    t->canvasTicket = ++nextTicket;
    worldTexts.push_back({t, t->canvasTicket});
}

void CanvasSystem::RemoveWorldText(WorldTextBase* t) {
    // Only the ticket is cleared; the entry stays until the next OnRender sweeps it. A text
    // removed and added again before then gets a new ticket, say 6 after 5, so the sweep drops the
    // entry holding 5 and keeps just the one holding 6.
    if (t) t->canvasTicket = 0;
}

void CanvasSystem::OnRender() {
    std::erase_if(worldTexts, [](const WorldTextEntry& e) {
        const WorldTextBase* t = e.text.Get();
        return !t || t->canvasTicket != e.ticket;
    });
    std::vector<WorldTextBase*> texts;
    texts.reserve(worldTexts.size());
    for (const WorldTextEntry& e : worldTexts) texts.push_back(e.text.Get());
    // Building one text can change the glyph atlas under texts built before it, so all are updated
    // again until a pass leaves the version alone. If pass one moves it from 7 to 8 and pass two
    // keeps 8, the loop ends there. Three passes are the limit.
    for (int pass = 0; pass < 3; ++pass) {
        uint32_t version = TextServices::Glyphs().Version();
        for (WorldTextBase* t : texts) t->UpdateGeometry();
        if (TextServices::Glyphs().Version() == version) break;
    }
    // Pushed only after the loop, so no renderer receives geometry from a pass that was later
    // repeated.
    for (WorldTextBase* t : texts) t->PushToRenderer();
}

void CanvasSystem::OnInput() {
    // both systems live as long as their world, so the contributor is never removed
    if (!contributing)
        if (RenderSystem* rs = RenderSystem::Current()) {
            // Tried each frame until a render system exists; the flag then keeps this from being
            // added twice.
            rs->AddContributor(this);
            contributing = true;
        }
    for (Canvas* c : Canvases())
        if (c->IsRootCanvas()) c->UpdateRoot();
    if (EventSystem* e = CurrentEventSystem())
        if (e->IsActiveAndEnabled()) e->Process();
}

bool CanvasSystem::DrawsOverlay() const {
    for (Canvas* c : Canvases())
        if (c->IsRootCanvas() && c->DrawsAsOverlay()) return true;
    return false;
}

void CanvasSystem::DrawOverlay(Bitmap& screen, Rasterizer& rasterizer) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvases())
        if (c->IsRootCanvas() && c->DrawsAsOverlay()) {
            // Updated again here, since scripts may have changed the canvas after the input step.
            c->UpdateRoot();
            roots.push_back(c);
        }
    if (roots.empty() || screen.Empty()) return;
    std::vector<Canvas*> batches = CanvasPainter::Batches(roots);
    CanvasPainter::RefreshGeometry(batches);
    Matrix4x4 toScreen = PixelSpace::BottomUpToPixels(screen.Height());
    CanvasPainter painter(toScreen, screen.Width(), screen.Height(), rasterizer);
    ShaderPtr uiDefault = ShaderRegistry::Shared().Find(ShaderRegistry::UIDefault);
    for (Canvas* batch : batches)
        painter.Paint(*batch, [&](const CanvasDrawItem& item) {
            // Overlay items go directly to screen pixels, with no camera in between. The matrix is
            // a local that the draw call points to, so it must outlive the Draw below.
            Matrix4x4 toPixels = toScreen * item.localToWorld;
            const Material* material = item.graphic->material.get();
            ShaderPtr shader = material && material->HasShader() ? material->GetShader() : uiDefault;
            DrawCall call;
            call.vertices = item.vertices;
            call.indices = item.indices;
            call.toPixels = &toPixels;
            call.shader = shader.get();
            call.material = material ? &material->Data() : nullptr;
            call.mainTexture = item.texture;
            RasterState state;
            state.clip = item.clip;
            state.mask = item.mask.get();
            rasterizer.Draw(screen, call, state);
        });
}

void CanvasSystem::CollectForCamera(const Camera& camera, DrawList& list) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvases()) {
        if (!c->IsRootCanvas() || c->DrawsAsOverlay()) continue;
        // A camera canvas belongs to exactly the camera it names. Any other canvas that gets here
        // is chosen by its object's layer against the camera's culling mask.
        bool mine = c->renderMode == RenderMode::ScreenSpaceCamera ? c->worldCamera.Get() == &camera
                                                                   : Layers::InMask(c->GetObject()->GetLayer(), camera.cullingMask);
        if (!mine) continue;
        c->UpdateRoot();
        roots.push_back(c);
    }
    if (roots.empty()) return;
    std::vector<Canvas*> batches = CanvasPainter::Batches(roots);
    CanvasPainter::RefreshGeometry(batches);
    Vector2Int size = camera.TargetSize();
    // No rasterizer is passed in for camera passes, so the painter uses the system's own one.
    CanvasPainter painter(camera.WorldToTargetPixels(), size.x, size.y, maskRasterizer);
    ShaderPtr uiDefault = ShaderRegistry::Shared().Find(ShaderRegistry::UIDefault);
    Vector3 eye = camera.GetTransform()->Position();
    Vector3 view = camera.GetTransform()->Rotation() * Vector3(0, 0, 1);
    for (Canvas* batch : batches) {
        // One key serves the whole batch, so its items share layer, order and depth.
        DrawKey key;
        key.sortingLayer = SortingLayer::GetLayerValueFromName(batch->sortingLayerName);
        key.sortingOrder = batch->sortingOrder;
        // Distance along the view direction, not straight to the canvas. With the eye at (0, 0,
        // -10) looking along +z, a canvas at (3, 0, 5) has depth 15; the sideways 3 does not
        // count.
        key.depth = glm::dot(batch->GetTransform()->Position() - eye, view);
        painter.Paint(*batch, [&](const CanvasDrawItem& item) {
            const Material* material = item.graphic->material.get();
            ShaderPtr shader = material && material->HasShader() ? material->GetShader() : uiDefault;
            DrawOptions options;
            // The list outlives this callback, so it is given shared handles for texture, mask and
            // material data, where the overlay path passes raw pointers and draws at once.
            options.mainTexture = item.graphic->MainTexturePtr();
            options.clip = item.clip;
            options.mask = item.mask;
            list.Add(key, item.vertices, item.indices, item.localToWorld, shader,
                     material ? material->SharedData() : nullptr, std::move(options));
        });
    }
}

namespace {
// The variable exists only so that its initialiser runs at program start and registers the
// factory.
[[maybe_unused]] const bool registered = [] {
    // after the input state (-1000), so the fingers are this frame's; before the
    // render system (-900), so world texts are ready when it draws
    World::RegisterSystem(SystemOrder::Canvas, [](World&) { return std::make_unique<CanvasSystem>(); });
    return true;
}();
} // namespace

} // namespace eng
