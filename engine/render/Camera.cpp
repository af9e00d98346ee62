/*
 * Maps between world, camera, target pixel and viewport space for an orthographic view, and
 * registers the camera with the current RenderSystem while it is enabled. The conversions all
 * build on TargetViewport and WorldToCameraMatrix, which are computed afresh on each call, so a
 * change to the transform, rect or target takes effect at once. Internally pixel rows count from
 * the top; the public screen coordinates count from the bottom, and the methods here flip y
 * between the two.
 */
#include "engine/render/Camera.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PixelSpace.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A rect with something not a number in it is the full view; far-out values
// are held where pixel arithmetic stays exact.
Rect SaneRect(const Rect& r) {
    // Clamping alone would not do, since std::clamp hands a NaN straight back.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return {0, 0, 1, 1};
    auto c = [](float v) { return std::clamp(v, -64.0f, 64.0f); };
    return {c(r.x), c(r.y), c(r.width), c(r.height)};
}

// Zero, negative and non-finite sizes become 1. The pixel mapping, ViewBounds and SeesBounds all
// take the size through here, so they agree on the extent of the view.
float SaneSize(float s) { return std::isfinite(s) && s > 0.0f ? s : 1.0f; }

} // namespace

Camera* Camera::Main() {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return nullptr;
    for (Camera* c : rs->Cameras())
        if (c->GetObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    RenderSystem* rs = RenderSystem::Current();
    return rs ? rs->Cameras() : std::vector<Camera*>{};
}

Vector2Int Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    // A screen reporting 0 still counts as one pixel per side; a target texture's size is taken
    // unchanged.
    return {std::clamp(Screen::Width(), 1, ImageFile::kMaxSide), std::clamp(Screen::Height(), 1, ImageFile::kMaxSide)};
}

RectInt Camera::TargetViewport() const {
    const Vector2Int size = TargetSize();
    return PixelSpace::ViewportRect(SaneRect(rect), size.x, size.y);
}

Rect Camera::PixelRect() const {
    const RectInt v = TargetViewport();
    const int h = TargetSize().y;
    // The bottom edge in top-down rows becomes the y origin: on a target 100 high, a viewport
    // covering rows 0 to 25 gives y = 75.
    return {(float)v.x, (float)(h - v.yMax()), (float)v.width, (float)v.height};
}

float Camera::Aspect() const {
    const RectInt v = TargetViewport();
    return v.width > 0 && v.height > 0 ? (float)v.width / (float)v.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    // The camera's pose is built from rotation and position alone, then inverted. Leaving scale
    // out keeps camera-space z a true world distance, which the clip planes are compared with.
    Matrix4x4 m = glm::mat4_cast(t->Rotation());
    m[3] = Vector4(t->Position(), 1.0f);
    return glm::inverse(m);
}

Matrix4x4 Camera::WorldToTargetPixels() const {
    return PixelSpace::OrthoWorldToPixels(WorldToCameraMatrix(), SaneSize(orthographicSize), TargetViewport());
}

Bounds Camera::ViewBounds() const {
    const float s = SaneSize(orthographicSize), w = s * Aspect();
    const Matrix4x4 toWorld = glm::inverse(WorldToCameraMatrix());
    // Corner 0 seeds the box and the loop adds the other seven, the bits of k choosing side,
    // height and depth: k = 5 is right, bottom, far. For a turned camera the result is the
    // axis-aligned box around the view, so it covers more than the view itself.
    Bounds b(PixelSpace::Apply(toWorld, {-w, -s, nearClipPlane}), Vector3(0.0f));
    for (int k = 1; k < 8; ++k)
        b.Encapsulate(PixelSpace::Apply(toWorld, {(k & 1) ? w : -w, (k & 2) ? s : -s, (k & 4) ? farClipPlane : nearClipPlane}));
    return b;
}

bool Camera::SeesBounds(const Bounds& b) const {
    const Matrix4x4 toCamera = WorldToCameraMatrix();
    const Vector3 mn = b.min(), mx = b.max();
    // The box is tested by the camera-space extent of its eight corners. With a turned camera that
    // extent is larger than the box, so a box just outside a corner of the view may still count as
    // seen, but one that overlaps the view is not missed.
    Vector3 lo(INFINITY), hi(-INFINITY);
    for (int k = 0; k < 8; ++k) {
        const Vector3 c{(k & 1) ? mx.x : mn.x, (k & 2) ? mx.y : mn.y, (k & 4) ? mx.z : mn.z};
        const Vector3 p = PixelSpace::Apply(toCamera, c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float s = SaneSize(orthographicSize), w = s * Aspect();
    // flat things (sprites) have no thickness: the depth test includes its ends
    return hi.x > -w && lo.x < w && hi.y > -s && lo.y < s && hi.z >= nearClipPlane && lo.z <= farClipPlane;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 p = PixelSpace::Apply(WorldToTargetPixels(), world);
    return {p.x, (float)TargetSize().y - p.y, p.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // the mapping keeps camera-space z, so its inverse takes the distance as it is
    const Vector4 w = glm::inverse(WorldToTargetPixels()) * Vector4(screen.x, (float)TargetSize().y - screen.y, screen.z, 1.0f);
    return Vector3(w);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = PixelRect();
    // An empty pixel rect has no extent to divide by, so that axis reports 0.
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0.0f, r.height != 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Ray r;
    // The given screen.z is ignored in favour of the near plane. Rays of an orthographic view are
    // parallel, so the direction is the same for each point.
    r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    r.direction = GetTransform()->Forward();
    return r;
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const { return ScreenPointToRay(ViewportToScreenPoint(viewport)); }

void Camera::Render() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RenderCamera(*this);
}

void Camera::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->AddCamera(this);
}

void Camera::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveCamera(this);
}

} // namespace eng

ENG_REGISTER(Camera) {
    using eng::Camera;
    using eng::CameraClearFlags;
    // These numbers repeat the enumerators of CameraClearFlags by hand, so a change to one list
    // has to be made in the other.
    eng::RegisterEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
    eng::Reg<Camera, eng::Behaviour>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("targetTexture", &Camera::targetTexture)
        .Property("pixelRect", &Camera::PixelRect)
        .Property("aspect", &Camera::Aspect)
        .Method("Render", &Camera::Render);
}
