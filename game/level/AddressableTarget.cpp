/*
 * Sizes a box collider to what the camera shows. OnAwake subscribes Resize to the camera size
 * event and also runs it once, so the box fits without waiting for the first change. Resize finds
 * the camera and leaves the arithmetic to BoxSize, which uses no object state.
 */
#include "game/level/AddressableTarget.h"

#include "game/effects/CameraAdaption.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/device/Device.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"

bool AddressableTarget::BoxSize(float ortho, int width, int height, eng::Vector2& size) {
    // Guards the division below; size is left untouched when this returns false.
    if (height <= 0) return false;
    // the camera's size in pixels at 100 pixels a unit, back to units
    const float pixelsHigh = 2 * ortho * 100;
    // With ortho 5 on a 1920 x 1080 screen, 1000 pixels high gives about 1778 wide, so the box is
    // about 17.78 x 10 units.
    const float pixelsWide = pixelsHigh * (float)width / (float)height;
    size = {pixelsWide * 0.01f, pixelsHigh * 0.01f};
    return true;
}

void AddressableTarget::Resize() {
    eng::BoxCollider2D* box = bindColl.Get();
    if (!box) return;
    eng::Camera* cam = nullptr;
    // The camera of bindCamera comes first, then one on this object; with neither, the box is left
    // alone.
    if (CameraAdaption* a = bindCamera.Get()) cam = a->thisCamera.Get();
    if (!cam) cam = GetComponent<eng::Camera>();
    if (!cam) return;
    eng::Vector2 size;
    if (!BoxSize(cam->orthographicSize, eng::Screen::Width(), eng::Screen::Height(), size)) {
        level::WarnOnce(warnedHeight, this, "AddressableTarget", "the screen has no height; the camera box keeps its size");
        return;
    }
    // Any offset set on the collider is overwritten, which keeps the box centred on its object.
    box->offset = {0, 0};
    box->size = size;
}

void AddressableTarget::OnAwake() {
    BaseObject::OnAwake();
    CameraAdaption::OnCameraSizeChanged.Add(ENG_BIND(Resize));
    Resize();
}

void AddressableTarget::OnDestroy() {
    BaseObject::OnDestroy();
    // The event belongs to the class, not to one camera, so this subscription must be taken off
    // before the component is gone.
    CameraAdaption::OnCameraSizeChanged.Remove(ENG_BIND(Resize));
}

ENG_REGISTER(AddressableTarget) {
    eng::Reg<AddressableTarget, BaseObject>("AddressableTarget")
        .Field("bindCamera", &AddressableTarget::bindCamera)
        .Field("bindColl", &AddressableTarget::bindColl)
        .Method("Resize", &AddressableTarget::Resize);
}
