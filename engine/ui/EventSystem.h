#pragma once
// Turns fingers into pointer events on the objects under them, and keys into
// selection events. One event system is current per world (the one enabled
// last); it runs in the input phase of each frame, after the input state and
// the canvas update, before the fixed and per-frame steps.
//
// Per finger (eng::Input touches; finger 0 is also the window's mouse):
//  - press: the topmost hit (every enabled raycaster, sorted) is entered (enter
//    to it and each ancestor up to what was already entered), pointer down
//    bubbles to the nearest handler (else the press goes to the nearest click
//    handler), initialise-potential-drag goes to the nearest drag handler;
//  - move: enter/exit follow the hit; once the finger is pixelDragThreshold
//    pixels from the press (at once when a handler cleared useDragThreshold),
//    begin-drag then drag go to the drag handler (a press on another object is
//    released with pointer up and can no longer click); drag follows each
//    frame the finger moves;
//  - release: pointer up to the pressed object, click when the release is over
//    the same click handler and no drag took the press, else drop on the
//    object under the finger if dragging; end-drag; exit from everything entered.
// Presses on the same object within multiClickTime (unscaled) count up clickCount.
// A pointer whose finger vanishes without a release is released where it was last seen.
//
// Keys (when sendNavigationEvents): Return submits and Escape cancels to the
// selected object, arrow keys send move; every frame the selected object gets
// update-selected (an input field reads typed text there). A press that lands
// outside the selected object's select handler deselects it.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

#include <map>
#include <memory>
#include <vector>

namespace eng {

class SceneObject;
struct Touch;

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;   // screen pixels
    float multiClickTime = 0.3f;   // seconds
    bool sendNavigationEvents = true;
    Ref<SceneObject> firstSelectedGameObject;  // selected at start

    // The current world's event system, or null.
    static EventSystem* Current();

    SceneObject* CurrentSelectedGameObject() const { return selected.Get(); }
    // Deselects the old object and selects the new one (null: none). Refused
    // with an error while a select or deselect handler runs.
    void SetSelectedGameObject(SceneObject* object);
    void SetSelectedGameObject(SceneObject* object, BaseEventData& eventData);
    bool AlreadySelecting() const { return selecting; }

    // Every enabled raycaster's hits under data.position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The order of hits: true when a is in front of b.
    static bool IsInFront(const RaycastResult& a, const RaycastResult& b);

    // Whether the pointer (any with -1) is over an object some raycaster hit.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The data of a finger that is down, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    // One frame of input; the canvas service calls it.
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    PointerEventData& PointerFor(const Touch& touch, bool pressed);
    void ProcessPress(PointerEventData& p, bool pressed, bool released);
    void ProcessMove(PointerEventData& p);
    void ProcessDrag(PointerEventData& p);
    void Release(PointerEventData& p, Ref<SceneObject> over);
    void HandlePointerExitAndEnter(PointerEventData& p, SceneObject* newEnter);
    void DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data);
    bool SendUpdateSelected();
    bool SendMove();
    bool SendSubmitOrCancel();
    void ReleaseAll();

    struct ClickMemory {
        Ref<SceneObject> lastPress;
        double clickTime = 0;
        int clickCount = 0;
    };
    std::map<int, std::unique_ptr<PointerEventData>> pointers;
    std::map<int, ClickMemory> clicks;  // outlives a finger, so taps can count up
    Ref<SceneObject> selected;
    bool selecting = false;
    bool processing = false;
    bool releasePending = false;
};

} // namespace eng
