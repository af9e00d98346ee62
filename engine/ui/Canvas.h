#pragma once
// The root of a tree of interface elements: where they are drawn and how their
// canvas units map to the screen.
//
// Render modes:
//  - ScreenSpaceOverlay: drawn over everything after every camera. The root
//    canvas's rect covers the screen: world units are screen pixels (origin
//    bottom-left, y up) and canvas units are pixels / scaleFactor.
//  - ScreenSpaceCamera: the rect covers worldCamera's view, planeDistance in
//    front of it, turned with it, and is drawn in that camera's pass (as
//    overlay when there is no camera).
//  - WorldSpace: the rect is wherever its RectTransform puts it; drawn by every
//    camera whose culling mask has the canvas's layer; events use worldCamera,
//    else the main camera.
// A canvas below another canvas is part of it; with overrideSorting it keeps its
// own sortingOrder. The root canvas's RectTransform (anchors, size, scale,
// position) is driven by the canvas: do not set it by hand.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;       // world units in front of worldCamera (camera mode)
    int sortingOrder = 0;            // higher draws later (on top) and is hit first
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;    // a nested canvas with its own sortingOrder
    float referencePixelsPerUnit = 100;  // sprite pixels per canvas unit at scale 1 (with the sprite's own)

    // Canvas units to screen pixels; set by a CanvasScaler on the root canvas.
    float ScaleFactor() const;
    void SetScaleFactor(float s);

    bool IsRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    Canvas* RootCanvas() const;
    // The canvas whose sortingOrder applies here: this when root or overriding, else the parent's.
    const Canvas* SortingCanvas() const;
    RectTransform* GetRectTransform() const;
    // The camera events and drawing use: null for overlay (and camera mode
    // without a camera); world mode falls back to the main camera.
    Camera* EventCamera() const;
    // Drawn over the screen after the cameras (overlay, or camera mode without a camera).
    bool DrawsAsOverlay() const;

    // Places and sizes the root canvas's rect for the screen or camera and the
    // scale factor; cheap when nothing changed. Runs each frame before events
    // and drawing, and when the canvas is enabled.
    void UpdateRoot();
    // UpdateRoot on every enabled root canvas of the current world.
    static void UpdateAll();
    // The enabled canvases of the current world, in the order they were enabled.
    static std::vector<Canvas*> ActiveCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor = 1;
};

// The nearest enabled canvas at or above an object, or null.
Canvas* FindCanvasFor(const SceneObject* object);

} // namespace eng
