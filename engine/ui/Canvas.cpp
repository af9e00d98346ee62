/*
 * Fits each root canvas's rect to the screen or to its camera, and answers which canvas, camera
 * and scale apply to an element. Nested canvases find their root by climbing the parents and take
 * scale and render mode from it. Enabling a canvas registers it with the world's canvas service
 * and places it at once; UpdateAll later repeats the placing for the registered roots.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Disabled canvases are passed over, so disabling one hands its elements to the next enabled
// canvas above.
Canvas* FindCanvasFor(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->GetParent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// A nested canvas's own scaleFactor field is ignored; the root's is returned.
float Canvas::ScaleFactor() const { return RootCanvas() == this ? scaleFactor : RootCanvas()->ScaleFactor(); }

void Canvas::SetScaleFactor(float s) {
    // Written as !(s > 0) so that NaN is rejected along with zero and negatives. UpdateRoot
    // divides by this value.
    if (!(s > 0) || !std::isfinite(s)) s = 1;
    scaleFactor = s;
}

bool Canvas::IsRootCanvas() const {
    SceneObject* o = GetObject();
    // The search starts at the parent, because starting at the canvas's own object could find the
    // canvas itself.
    return !o || !o->GetParent() || !FindCanvasFor(o->GetParent());
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    SceneObject* o = GetObject();
    for (SceneObject* p = o ? o->GetParent() : nullptr; p; p = p->GetParent())
        if (Canvas* c = FindCanvasFor(p)) {
            root = c;
            // Jumping to the found canvas's object makes the next step continue above it, so the
            // last canvas found is the outermost.
            p = c->GetObject();
        }
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::SortingCanvas() const {
    if (overrideSorting || IsRootCanvas()) return this;
    SceneObject* o = GetObject();
    Canvas* above = o && o->GetParent() ? FindCanvasFor(o->GetParent()) : nullptr;
    // Climbs one canvas at a time, so an overriding canvas halfway up stops the search before the
    // root.
    return above ? above->SortingCanvas() : this;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
    // Only world mode falls back to the main camera; camera mode without a camera returns null and
    // is treated as overlay.
    case RenderMode::WorldSpace: { Camera* c = root->worldCamera.Get(); return c ? c : CameraBridge::Main(); }
    }
    return nullptr;
}

bool Canvas::DrawsAsOverlay() const {
    const Canvas* root = RootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera.Get());
}

void Canvas::UpdateRoot() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    Rect pixels = CameraBridge::PixelRect(cam);
    // At least one pixel each way, so an empty screen or camera rectangle can't give a zero-sized
    // canvas.
    Vector2 pixelSize = glm::max(pixels.size(), Vector2(1));

    float s = scaleFactor;
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->IsEnabled()) {
        s = scaler->ComputeScaleFactor(pixelSize);
        // An enabled scaler also overwrites the canvas's own referencePixelsPerUnit on every
        // update.
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    SetScaleFactor(s);
    // Read back because SetScaleFactor replaces an unusable value with 1, and the size below must
    // use the same factor that is stored.
    s = scaleFactor;

    // Both anchors go to one point, so that the size delta written below is the whole size. This
    // and the later writes are skipped when the value already matches.
    if (rt->AnchorMin() != Vector2(0) || rt->AnchorMax() != Vector2(0)) rt->SetAnchors({0, 0}, {0, 0});
    if (rt->Pivot() != Vector2(0.5f)) rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: 1920x1080 pixels at factor 2 give a 960x540 rect, which the
    // overlay scale of 2 stretches back over the whole screen.
    Vector2 size = pixelSize / s;
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);

    Vector3 scale, position;
    Quaternion rotation(1, 0, 0, 0);
    if (cam) {
        // World units per canvas unit: 0.01 units per pixel at factor 2 gives 0.02.
        float u = CameraBridge::UnitsPerPixel(cam) * s;
        scale = Vector3(u, u, u);
        rotation = CameraBridge::Rotation(cam);
        // the rect's centre on the view axis, shifted to the camera's pixel rect centre
        position = CameraBridge::Position(cam) + rotation * Vector3(0, 0, planeDistance);
    } else {
        scale = Vector3(s, s, 1);
        // The pivot is the middle, so the position is the centre: (960, 540, 0) on a 1920x1080
        // screen.
        position = Vector3(pixels.center(), 0);
    }
    if (rt->LocalScale() != scale) rt->SetLocalScale(scale);
    if (rt->Rotation() != rotation) rt->SetRotation(rotation);
    if (rt->Position() != position) rt->SetPosition(position);
}

void Canvas::UpdateAll() {
    if (CanvasSystem* sys = CanvasSystem::Current())
        for (Canvas* c : sys->Canvases())
            if (c->IsRootCanvas()) c->UpdateRoot();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    CanvasSystem* sys = CanvasSystem::Current();
    return sys ? sys->Canvases() : std::vector<Canvas*>{};
}

void Canvas::Awake() { RectTransform::Ensure(GetObject()); }

void Canvas::OnEnable() {
    if (CanvasSystem* sys = CanvasSystem::Current()) sys->Register(this);
    // Returns without effect for nested and world-space canvases.
    UpdateRoot();
}

void Canvas::OnDisable() {
    if (CanvasSystem* sys = CanvasSystem::Current()) sys->Unregister(this);
}

} // namespace eng

// The enum numbers must follow the order of RenderMode's enumerators. scaleFactor is a property,
// so values set by name pass the check in SetScaleFactor.
ENG_REGISTER(Canvas) {
    using eng::Canvas;
    eng::RegisterEnum<eng::RenderMode>("RenderMode",
                                       {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    eng::Reg<Canvas, eng::Behaviour>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor);
}
