// VeskTool: screen and world points, picking, cameras, screen captures and the
// one-shot sounds played at the listener.
#include "game/core/VeskTool.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"

#include <cmath>

using namespace eng;

namespace {

// A capture larger than this on a side is refused rather than allocated.
constexpr int kMaxCaptureSide = 16384;

// An empty name means no restriction, not an empty mask.
uint32_t MaskOf(std::string_view layerName) {
    return layerName.empty() ? Layers::Everything : Layers::GetMask({layerName});
}

} // namespace

// ---- screen and world ----

Vector3 VeskTool::GetWorldPos(Vector2 screenPos) { return GetWorldPos(screenPos, Camera::Main()); }

// Finds where the ray through the screen point meets the plane z = 0. Without a camera, or with a
// ray parallel to that plane, the result is the zero vector, which callers cannot tell from a real
// hit at the origin.
Vector3 VeskTool::GetWorldPos(Vector2 screenPos, const Camera* camera) {
    if (!camera) return Vector3(0.0f);
    const Ray ray = camera->ScreenPointToRay(screenPos);
    if (ray.direction.z == 0) return Vector3(0.0f);
    // With an origin at z = -10 and a direction z of 0.5 the factor is 20, and z comes out as 0.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

Vector3 VeskTool::ScreenToWorldPos(Vector2 screenPos) { return GetWorldPos(screenPos, Camera::Main()); }

Vector3 VeskTool::ScreenToWorldPos(Vector2 screenPos, const Camera* camera) { return GetWorldPos(screenPos, camera); }

Vector3 VeskTool::WorldToScreenPos(Vector3 pos) { return WorldToScreenPos(pos, Camera::Main()); }

Vector3 VeskTool::WorldToScreenPos(Vector3 pos, const Camera* camera) {
    // Unlike GetWorldPos, a missing camera is logged here before zero is returned.
    if (!camera) {
        Log::Error("Camera can not be null");
        return Vector3(0.0f);
    }
    return camera->WorldToScreenPoint(pos);
}

// ---- picking ----

SceneObject* VeskTool::PickObject(Vector2 screenPos) { return PickObject(screenPos, Camera::Main()); }

// The mask is signed here but used as 32 bits, so -1 selects every layer. A null result means no
// camera or no hit.
SceneObject* VeskTool::PickObject(Vector2 screenPos, const Camera* camera, int laymask) {
    if (!camera) return nullptr;
    const RaycastHit hit = Physics::Raycast(camera->ScreenPointToRay(screenPos), Physics::Infinity, (uint32_t)laymask);
    return hit ? hit.GetObject() : nullptr;
}

std::vector<SceneObject*> VeskTool::PickObjects(Vector2 screenPos) { return PickObjects(screenPos, Camera::Main()); }

std::vector<SceneObject*> VeskTool::PickObjects(Vector2 screenPos, const Camera* camera, int laymask) {
    std::vector<SceneObject*> out;
    if (!camera) return out;
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPos), Physics::Infinity, (uint32_t)laymask))
        if (SceneObject* o = hit.GetObject()) out.push_back(o);
    return out;
}

SceneObject* VeskTool::PickObject2D(Vector2 screenPos) { return PickObject2D(screenPos, Camera::Main()); }

SceneObject* VeskTool::PickObject2D(Vector2 screenPos, const Camera* camera, int laymask) {
    if (!camera) return nullptr;
    // Only x and y of the ray reach the 2D query. A camera looking straight along z gives the
    // direction (0, 0), which leaves the start point alone to say where to look.
    const Ray ray = camera->ScreenPointToRay(screenPos);
    const RaycastHit2D hit = Physics2D::Raycast(Vector2(ray.origin.x, ray.origin.y), Vector2(ray.direction.x, ray.direction.y),
                                                Physics2D::Infinity, (uint32_t)laymask);
    return hit ? hit.GetObject() : nullptr;
}

std::vector<SceneObject*> VeskTool::PickObjects2D(Vector2 screenPos) { return PickObjects2D(screenPos, Camera::Main()); }

std::vector<SceneObject*> VeskTool::PickObjects2D(Vector2 screenPos, const Camera* camera, int laymask) {
    std::vector<SceneObject*> out;
    if (!camera) return out;
    const Ray ray = camera->ScreenPointToRay(screenPos);
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(Vector2(ray.origin.x, ray.origin.y),
                                                         Vector2(ray.direction.x, ray.direction.y), Physics2D::Infinity,
                                                         (uint32_t)laymask))
        if (SceneObject* o = hit.GetObject()) out.push_back(o);
    return out;
}

SceneObject* VeskTool::GetPickByFinger(Vector2 fingerPos, int layerMask) {
    Camera* camera = Camera::Main();
    // A 2D hit wins even when a 3D object lies nearer to the camera; 3D is asked only when 2D
    // finds nothing. A null camera makes both calls return null.
    if (SceneObject* o = PickObject2D(fingerPos, camera, layerMask)) return o;
    return PickObject(fingerPos, camera, layerMask);
}

std::vector<SceneObject*> VeskTool::GetPicksByFinger(Vector2 fingerPos, int layerMask) {
    Camera* camera = Camera::Main();
    std::vector<SceneObject*> out = PickObjects2D(fingerPos, camera, layerMask);
    std::vector<SceneObject*> picks3d = PickObjects(fingerPos, camera, layerMask);
    // 2D hits come first, then 3D hits, with no sorting by distance across the two. An object
    // found by both queries is listed twice.
    out.insert(out.end(), picks3d.begin(), picks3d.end());
    return out;
}

SceneObject* VeskTool::GetPickByFinger(Vector2 fingerPos, std::string_view layerName) {
    // The trip through int keeps all 32 bits, since the pick functions cast the mask back to
    // unsigned.
    return GetPickByFinger(fingerPos, (int)MaskOf(layerName));
}

std::vector<SceneObject*> VeskTool::GetPicksByFinger(Vector2 fingerPos, std::string_view layerName) {
    return GetPicksByFinger(fingerPos, (int)MaskOf(layerName));
}

// ---- cameras ----

Camera* VeskTool::FindCameraForLayer(int layer) {
    // A mask has 32 bits, so other layer numbers cannot be tested.
    if (layer < 0 || layer > 31) return nullptr;
    Camera* main = Camera::Main();
    // The main camera is preferred whenever it draws the layer; after that the first match in the
    // order of AllCameras is taken.
    if (main && Layers::InMask(layer, main->cullingMask)) return main;
    for (Camera* c : Camera::AllCameras())
        if (Layers::InMask(layer, c->cullingMask)) return c;
    return nullptr;
}

Vector2 VeskTool::GetCameraSizeInPixel(const Camera* camera) {
    return camera ? GetCameraSizeInPixel(camera->orthographicSize) : Vector2(0.0f);
}

Vector2 VeskTool::GetCameraSizeInPixel(float orthographicSize) {
    // The orthographic size is half the visible height. A size of 5 gives 2 * 5 * 100 = 1000, and
    // on a 1920 x 1080 screen a width of about 1778.
    const float height = 2.0f * orthographicSize * 100.0f;
    // a screen of no height yet has no aspect
    const float aspect = Screen::Height() > 0 ? (float)Screen::Width() / (float)Screen::Height() : 0.0f;
    return {aspect * height, height};
}

// ---- screen captures ----

std::shared_ptr<const Texture> VeskTool::CaptureScreenshot(Rect rect) {
    const Bitmap* screen = Graphics::ScreenPicture();
    if (!screen || screen->Empty()) {
        Log::Warning("VeskTool.CaptureScreenshot: nothing has been rendered yet");
        return nullptr;
    }
    // the same rounding as the screen read, so the picture is exactly the pixels read
    const long x0 = std::lround(rect.x), y0 = std::lround(rect.y);
    // The edges are rounded, not the size: x = 0.4 with width 10.2 runs from 0 to 11 and is 11
    // pixels wide, where rounding the width alone would give 10.
    const long w = std::lround(rect.x + rect.width) - x0, h = std::lround(rect.y + rect.height) - y0;
    // An empty or negative area returns null without a log entry, unlike the other refusals.
    if (w <= 0 || h <= 0) return nullptr;
    if (w > kMaxCaptureSide || h > kMaxCaptureSide) {
        Log::Warning("VeskTool.CaptureScreenshot: " + std::to_string(w) + " x " + std::to_string(h) +
                     " pixels is too large a capture");
        return nullptr;
    }
    // Starts as opaque black, so pixels the read does not fill have a defined colour.
    Bitmap picture((int)w, (int)h, Color32{0, 0, 0, 255});
    Graphics::ReadPixels(*screen, rect, picture, 0, 0);
    // Replaces the alpha read from the screen so that the texture is opaque. The side limit keeps
    // the product within int: 16384 * 16384 is 268435456.
    for (int i = 0, n = picture.Width() * picture.Height(); i < n; ++i) picture.Data()[i].a = 255;
    return std::make_shared<const Texture>(std::move(picture));
}

// ---- sound ----

AudioSource* VeskTool::PlayAudio(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    const float v = (soundVolume ? soundVolume() : 1.0f) * volume;
    // Written as a negated comparison so that a NaN volume is refused too. Volumes of 0.1 and 0.05
    // multiply to 0.005 and play nothing. Standing before the listener search, the check keeps
    // silent calls from adding components.
    if (!(v > 0.01f) || !clip) return nullptr;

    // The listener is cached between calls and looked up again when it is gone or inactive. If the
    // scene has none, one is added to the main camera, or to the first camera when there is no
    // main one.
    if (!mListener || !IsActive(mListener.Get())) {
        mListener = FindObjectOfType<AudioListener>();
        if (!mListener) {
            Camera* camera = Camera::Main();
            if (!camera) {
                const std::vector<Camera*> all = Camera::AllCameras();
                if (!all.empty()) camera = all.front();
            }
            if (camera) mListener = camera->GetObject()->AddComponent<AudioListener>();
        }
    }
    AudioListener* listener = mListener.Get();
    // The search can still end with no listener or an inactive one, so the result is tested again.
    if (!IsActive(listener)) return nullptr;

    SceneObject* go = listener->GetObject();
    // One source on the listener's object is reused by later calls, so priority and pitch are set
    // each time. The volume travels with the single shot instead.
    AudioSource* source = go->GetComponent<AudioSource>();
    if (!source) source = go->AddComponent<AudioSource>();
    if (!source) return nullptr;
    source->SetPriority(50);
    source->SetPitch(pitch);
    source->PlayOneShot(std::move(clip), v);
    return source;
}
