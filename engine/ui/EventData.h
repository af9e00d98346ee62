#pragma once
// What the event system hands to handlers. Positions are screen pixels with
// the origin at the bottom-left (as eng::Input reports them). Object
// references are weak: a target destroyed mid-gesture reads as null.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {

class BaseRaycaster;
class Camera;
class EventSystem;
class SceneObject;

// One thing under a screen point, as a raycaster found it.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;      // world units from the camera (0 for overlay canvases)
    float index = 0;         // position in the raycaster's own list
    int depth = 0;           // draw order inside a canvas (higher is on top)
    int sortingLayer = 0;    // value of the sorting layer (higher is on top)
    int sortingOrder = 0;
    Vector3 worldPosition{0};
    Vector3 worldNormal{0};
    Vector2 screenPosition{0};

    SceneObject* GetObject() const;
    bool IsValid() const;
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr);
    virtual ~BaseEventData() = default;

    // Marks the event as consumed (handlers may check Used()).
    void Use() { used = true; }
    bool Used() const { return used; }
    void Reset() { used = false; }

    EventSystem* GetEventSystem() const;
    // The event system's selected object.
    SceneObject* SelectedObject() const;

private:
    Ref<EventSystem> system;
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector{0};
    MoveDirection moveDir = MoveDirection::None;
};

enum class InputButton { Left, Right, Middle };

// One pointer (finger) from press to release, kept by the event system between
// frames and passed to every pointer handler.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;               // the finger id
    InputButton button = InputButton::Left;  // fingers press the primary button
    Vector2 position{0};             // now
    Vector2 delta{0};                // since the previous frame
    Vector2 pressPosition{0};        // where the finger went down
    Vector2 scrollDelta{0};

    std::vector<RaycastResult> raycastResults;  // everything under the pointer this frame, topmost first
    RaycastResult pointerCurrentRaycast;  // topmost hit now
    RaycastResult pointerPressRaycast;    // topmost hit when pressed

    Ref<SceneObject> pointerEnter;     // the object the pointer is over (entered)
    Ref<SceneObject> pointerPress;     // the object that took the press (handler of down or click)
    Ref<SceneObject> rawPointerPress;  // what was hit at the press, handler or not
    Ref<SceneObject> lastPress;        // the previous pointerPress (double clicks)
    Ref<SceneObject> pointerDrag;      // the object receiving drag events
    std::vector<Ref<SceneObject>> hovered;  // every object entered, innermost first

    Ref<Camera> enterEventCamera;      // camera of the raycaster that found pointerEnter
    Ref<Camera> pressEventCamera;      // camera of the raycaster that found the press (null: overlay)

    bool eligibleForClick = false;
    int clickCount = 0;                // presses on the same object within the click interval
    double clickTime = 0;              // unscaled seconds of the last press
    bool useDragThreshold = true;      // a handler of initialise-potential-drag may clear it
    bool dragging = false;

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
};

} // namespace eng
