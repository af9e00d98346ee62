/*
 * Turns the frame's touches and keys into calls on handler objects. Each finger has one data
 * object, kept from its first sighting to its release; every frame it is raycast again, then taken
 * through press, move and drag, or release. Handlers can destroy objects, change the selection or
 * disable the system in the middle of this, so targets are held as weak references and a disable
 * during touch handling is put off until the loop ends. Selected objects get their update event
 * before the touches, and navigation keys come last.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace eng {

// ---- event data ----

SceneObject* RaycastResult::GetObject() const { return gameObject.Get(); }
// The raycaster must be alive too, since a hit is later asked for that raycaster's camera.
bool RaycastResult::IsValid() const { return gameObject.IsAlive() && module.IsAlive(); }

BaseEventData::BaseEventData(EventSystem* s) : system(s) {}
EventSystem* BaseEventData::GetEventSystem() const { return system.Get(); }
SceneObject* BaseEventData::SelectedObject() const {
    EventSystem* s = system.Get();
    return s ? s->CurrentSelectedGameObject() : nullptr;
}

// ---- selection ----

EventSystem* EventSystem::Current() {
    CanvasSystem* s = CanvasSystem::Current();
    return s ? s->CurrentEventSystem() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    BaseEventData data(this);
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* object, BaseEventData& data) {
    // Blocks select and deselect handlers from changing the selection while a change is still
    // under way.
    if (selecting) {
        Log::Error("EventSystem: cannot select an object while selecting another", this);
        return;
    }
    if (object == selected.Get()) return;
    selecting = true;
    // During the deselect event the old object still reads as selected; the select event below
    // already sees the new one.
    ExecuteEvents::Execute(selected.Get(), data, ExecuteEvents::Deselect);
    selected = object;
    ExecuteEvents::Execute(object, data, ExecuteEvents::Select);
    selecting = false;
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* over, BaseEventData& data) {
    // Compares the nearest select handler above the pressed object, so pressing a child of the
    // selected object keeps the selection. Otherwise the selection is only cleared; choosing a new
    // object is left to handlers.
    SceneObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (handler != selected.Get()) SetSelectedGameObject(nullptr, data);
}

// ---- raycasts ----

bool EventSystem::IsInFront(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster* ma = a.module.Get();
    BaseRaycaster* mb = b.module.Get();
    // Camera depth and the raycasters' own priorities matter only between hits from different
    // raycasters; hits from the same one go straight to the sorting values.
    if (ma != mb && ma && mb) {
        Camera* ca = ma->EventCamera();
        Camera* cb = mb->EventCamera();
        if (ca && cb && CameraBridge::Depth(ca) != CameraBridge::Depth(cb))
            return CameraBridge::Depth(ca) > CameraBridge::Depth(cb);
        if (ma->SortOrderPriority() != mb->SortOrderPriority()) return ma->SortOrderPriority() > mb->SortOrderPriority();
        if (ma->RenderOrderPriority() != mb->RenderOrderPriority())
            return ma->RenderOrderPriority() > mb->RenderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is a draw order inside one raycaster's canvas, so it is not compared across
    // raycasters. Within one, depth 7 comes before depth 3.
    if (a.depth != b.depth && ma == mb) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* r : BaseRaycaster::All())
        if (r->IsActiveAndEnabled()) r->Raycast(data, results);
    // A stable sort leaves equal hits in the order the raycasters reported them.
    std::stable_sort(results.begin(), results.end(), &EventSystem::IsInFront);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id asks about any finger.
    for (const auto& [id, p] : pointers)
        if ((pointerId < 0 || id == pointerId) && p->pointerEnter) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    // The returned data belongs to the map and goes away once the finger's release has been
    // handled, so callers should not keep it.
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : it->second.get();
}

// ---- pointers ----

PointerEventData& EventSystem::PointerFor(const Touch& touch, bool pressed) {
    // The data lives on the heap, so a reference to it stays valid when other fingers are added or
    // removed.
    auto& slot = pointers[touch.fingerId];
    bool created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = touch.fingerId;
        slot->position = touch.position;
    }
    PointerEventData& p = *slot;
    // The same object serves every frame, so last frame's used mark has to be cleared.
    p.Reset();
    // Must come before the position is overwritten. Going from (100, 50) to (104, 53) gives (4,
    // 3); a new press or a first sighting gives zero instead of a jump from an old place.
    p.delta = (pressed || created) ? Vector2(0) : touch.position - p.position;
    p.position = touch.position;
    p.button = InputButton::Left;
    RaycastAll(p, p.raycastResults);
    p.pointerCurrentRaycast.Clear();
    for (const RaycastResult& h : p.raycastResults)
        if (h.IsValid()) {
            p.pointerCurrentRaycast = h;
            break;
        }
    return p;
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& p, SceneObject* newEnterRaw) {
    Ref<SceneObject> newEnterRef(newEnterRaw);
    SceneObject* newEnter = newEnterRaw;
    SceneObject* oldEnter = p.pointerEnter.Get();
    if (!newEnter || !oldEnter) {
        // With no old or no new target, everything still entered gets its exit. The list is copied
        // and emptied first, so exit handlers run against an already cleared pointer.
        std::vector<Ref<SceneObject>> hovered = p.hovered;
        p.hovered.clear();
        for (const Ref<SceneObject>& h : hovered) ExecuteEvents::Execute(h.Get(), p, ExecuteEvents::PointerExit);
        p.pointerEnter = nullptr;
        newEnter = newEnterRef.Get();  // an exit handler may have destroyed it
        if (!newEnter) return;
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;

    // the deepest object that holds both: nothing changes from it upward
    SceneObject* common = nullptr;
    // Climbs from the old target to the first ancestor that also holds the new one. Between two
    // sibling icons of a button this is the button: one icon is exited, the other entered, and the
    // button hears nothing.
    for (SceneObject* a = oldEnter; a && !common; a = a->GetParent())
        if (newEnter->IsChildOf(a)) common = a;

    for (SceneObject* t = oldEnter; t && t != common; t = t->GetParent()) {
        Ref<SceneObject> keep(t);
        ExecuteEvents::Execute(t, p, ExecuteEvents::PointerExit);
        std::erase_if(p.hovered, [&](const Ref<SceneObject>& h) { return h.Get() == keep.Get() || !h; });
        // The loop step reads the parent of t, so it must stop once t is gone.
        if (!keep) break;  // an exit handler destroyed the chain
    }
    newEnter = newEnterRef.Get();
    if (!newEnter) {  // an exit handler destroyed the new target
        p.pointerEnter = nullptr;
        return;
    }
    p.pointerEnter = newEnter;
    if (BaseRaycaster* m = p.pointerCurrentRaycast.module.Get()) p.enterEventCamera = m->EventCamera();
    std::vector<Ref<SceneObject>> chain;
    // The chain is gathered as weak references before any enter handler runs, so a handler that
    // destroys or moves an object cannot upset the walk.
    for (SceneObject* t = newEnter; t && t != common; t = t->GetParent()) chain.emplace_back(t);
    for (const Ref<SceneObject>& t : chain) {
        if (!t) continue;
        ExecuteEvents::Execute(t.Get(), p, ExecuteEvents::PointerEnter);
        p.hovered.push_back(t);
    }
}

void EventSystem::ProcessPress(PointerEventData& p, bool pressed, bool released) {
    // handlers may destroy anything: re-read the object under the finger after each call
    Ref<SceneObject> over = p.pointerCurrentRaycast.gameObject;
    if (pressed) {
        // Clears what an earlier gesture may have left, before any handler of this press runs.
        p.eligibleForClick = true;
        p.delta = Vector2(0);
        p.dragging = false;
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        p.pressEventCamera.Reset();
        if (BaseRaycaster* m = p.pointerPressRaycast.module.Get()) p.pressEventCamera = m->EventCamera();

        // Runs before the down handler, so an object that selects itself on press is not
        // deselected straight afterwards.
        DeselectIfSelectionChanged(over.Get(), p);
        if (p.pointerEnter != over) HandlePointerExitAndEnter(p, over.Get());

        // the object that takes the press: the down handler, else the click handler;
        // counted before the down handlers run, so they see the click count
        Ref<SceneObject> downHandler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over.Get());
        Ref<SceneObject> newPressed = downHandler ? downHandler : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
        // Kept by finger id outside the pointer data, which is erased at release; otherwise a
        // second tap could not know about the first.
        ClickMemory& mem = clicks[p.pointerId];
        double now = Time::UnscaledSeconds();
        // Time is measured from press to press. With an interval of 0.3, presses on one object at
        // 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap of 0.4 is too long.
        if (newPressed && newPressed == mem.lastPress && now - mem.clickTime < multiClickTime) mem.clickCount++;
        else mem.clickCount = 1;
        mem.clickTime = now;
        p.clickCount = mem.clickCount;
        p.clickTime = now;
        // Read before the memory takes the new object, so handlers see the previous press here.
        p.lastPress = mem.lastPress;
        p.pointerPress = newPressed;
        p.rawPointerPress = over;
        if (newPressed) mem.lastPress = newPressed;
        if (downHandler) ExecuteEvents::Execute(downHandler.Get(), p, ExecuteEvents::PointerDown);

        // Looked up after the down handler has run, so it reflects any change that handler made.
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
        if (SceneObject* d = p.pointerDrag.Get()) ExecuteEvents::Execute(d, p, ExecuteEvents::InitializePotentialDrag);
    }
    if (released) Release(p, over);
}

void EventSystem::Release(PointerEventData& p, Ref<SceneObject> over) {
    // The order is fixed: pointer up, then click or drop, then end of drag, then the exits. The
    // press and drag targets are cleared only after the events that need them.
    ExecuteEvents::Execute(p.pointerPress.Get(), p, ExecuteEvents::PointerUp);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    // A click needs the nearest click handler under the finger to be the object that took the
    // press, so sliding off a button before letting go cancels it. A drop is tried only when there
    // was no click.
    if (p.pointerPress && p.pointerPress.Get() == clickHandler && p.eligibleForClick)
        ExecuteEvents::Execute(p.pointerPress.Get(), p, ExecuteEvents::PointerClick);
    else if (p.pointerDrag && p.dragging)
        ExecuteEvents::ExecuteHierarchy(over.Get(), p, ExecuteEvents::Drop);
    p.eligibleForClick = false;
    if (p.pointerPress) p.lastPress = p.pointerPress;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    // The dragging flag is still set while drop and end-drag handlers run.
    if (p.pointerDrag && p.dragging) ExecuteEvents::Execute(p.pointerDrag.Get(), p, ExecuteEvents::EndDrag);
    p.dragging = false;
    p.pointerDrag = nullptr;
    // A lifted finger is over nothing, so every object it had entered gets an exit.
    HandlePointerExitAndEnter(p, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& p) { HandlePointerExitAndEnter(p, p.pointerCurrentRaycast.GetObject()); }

void EventSystem::ProcessDrag(PointerEventData& p) {
    if (!p.IsPointerMoving() || !p.pointerDrag) return;
    if (!p.dragging) {
        Vector2 d = p.pressPosition - p.position;
        float t = (float)pixelDragThreshold;
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and just starts the drag. Distance counts from the press, so slow movement adds
        // up over frames.
        if (!p.useDragThreshold || d.x * d.x + d.y * d.y >= t * t) {
            ExecuteEvents::Execute(p.pointerDrag.Get(), p, ExecuteEvents::BeginDrag);
            p.dragging = true;
        }
    }
    if (!p.dragging) return;
    // When another object takes the drag, such as a list around a button, the pressed one gets its
    // up event now and loses the click. If one object handles both, it keeps the press and can
    // still be clicked.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        ExecuteEvents::Execute(p.pointerPress.Get(), p, ExecuteEvents::PointerUp);
        p.eligibleForClick = false;
        p.lastPress = p.pointerPress;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(p.pointerDrag.Get(), p, ExecuteEvents::Drag);
}

// ---- keys ----

bool EventSystem::SendUpdateSelected() {
    SceneObject* s = selected.Get();
    if (!s) return false;
    BaseEventData data(this);
    ExecuteEvents::Execute(s, data, ExecuteEvents::UpdateSelected);
    return data.Used();
}

bool EventSystem::SendMove() {
    SceneObject* s = selected.Get();
    if (!s) return false;
    AxisEventData data(this);
    // At most one direction is sent per frame; left wins over right, then up, then down.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) data.moveDir = MoveDirection::Left, data.moveVector = {-1, 0};
    else if (Input::GetKeyDown(KeyCode::RightArrow)) data.moveDir = MoveDirection::Right, data.moveVector = {1, 0};
    else if (Input::GetKeyDown(KeyCode::UpArrow)) data.moveDir = MoveDirection::Up, data.moveVector = {0, 1};
    else if (Input::GetKeyDown(KeyCode::DownArrow)) data.moveDir = MoveDirection::Down, data.moveVector = {0, -1};
    else return false;
    ExecuteEvents::Execute(s, data, ExecuteEvents::Move);
    return data.Used();
}

bool EventSystem::SendSubmitOrCancel() {
    SceneObject* s = selected.Get();
    if (!s) return false;
    BaseEventData data(this);
    if (Input::GetKeyDown(KeyCode::Return)) ExecuteEvents::Execute(s, data, ExecuteEvents::Submit);
    // The selection is read again because the submit handler may have changed it.
    if (Input::GetKeyDown(KeyCode::Escape)) ExecuteEvents::Execute(selected.Get(), data, ExecuteEvents::Cancel);
    return data.Used();
}

// ---- the frame ----

void EventSystem::Process() {
    // The selected object sees the frame first; if it uses the event, no navigation keys are sent
    // this frame.
    bool used = SendUpdateSelected();

    std::vector<Touch> touches = Input::Touches();
    std::vector<int> seen;
    // While this is set, OnDisable only asks for a release, so the pointer data in use below is
    // not freed by a handler.
    processing = true;
    for (const Touch& t : touches) {
        if (releasePending) break;  // a handler disabled us
        seen.push_back(t.fingerId);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (!pressed && !pointers.count(t.fingerId) && released) continue;  // never saw it down
        PointerEventData& p = PointerFor(t, pressed);
        ProcessPress(p, pressed, released);
        // A released finger skips move and drag, since Release has already sent its exits. Its
        // data is erased only after all handlers have returned.
        if (!released) {
            ProcessMove(p);
            ProcessDrag(p);
        } else {
            pointers.erase(t.fingerId);
        }
    }
    processing = false;
    if (releasePending) {
        releasePending = false;
        // Lets go of the remaining fingers now that no pointer data is in use, and leaves without
        // sending keys.
        ReleaseAll();
        return;
    }
    // fingers that went away without a release
    for (auto it = pointers.begin(); it != pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            // Taken out of the map before its handlers run, so a handler that disables the system
            // does not release the same finger twice.
            std::unique_ptr<PointerEventData> p = std::move(it->second);
            it = pointers.erase(it);
            // Released over its last known hit, so a vanished finger can still complete a click or
            // a drop.
            Release(*p, p->pointerCurrentRaycast.gameObject);
        } else {
            ++it;
        }
    }

    if (sendNavigationEvents && !used) {
        // Submit and cancel are sent only if the move event was not used.
        used = SendMove();
        if (!used) SendSubmitOrCancel();
    }
}

void EventSystem::ReleaseAll() {
    // The map is emptied before any handler runs, so a nested call finds nothing left to release.
    std::map<int, std::unique_ptr<PointerEventData>> all = std::move(pointers);
    pointers.clear();
    // Unlike a vanished finger, these are released over no object.
    for (auto& [id, p] : all) Release(*p, Ref<SceneObject>());
}

void EventSystem::OnEnable() {
    if (CanvasSystem* s = CanvasSystem::Current()) s->AddEventSystem(this);
}

void EventSystem::OnDisable() {
    if (processing) releasePending = true;  // the pointer being handled is still in use
    else ReleaseAll();
    if (CanvasSystem* s = CanvasSystem::Current()) s->RemoveEventSystem(this);
}

void EventSystem::Start() {
    if (SceneObject* first = firstSelectedGameObject.Get()) SetSelectedGameObject(first);
}

} // namespace eng

ENG_REGISTER(EventSystem) {
    using eng::EventSystem;
    // Only the settings are registered; the selection, pointers and click memory are left out as
    // state of the running system.
    eng::Reg<EventSystem, eng::Behaviour>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("multiClickTime", &EventSystem::multiClickTime)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
}
