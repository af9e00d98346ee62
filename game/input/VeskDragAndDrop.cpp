/*
 * Carries an object or its copy along with the finger and looks up what lies beneath it. Begin
 * chooses the moved transform and the grab offset, and both stay in members that the move and end
 * handlers rely on. Each position goes through SetPos, which moves either the rigid body or the
 * transform. The DragBegin, DragMove and DragEnd hooks run last in their handlers, after the state
 * is up to date.
 */
#include "game/input/VeskDragAndDrop.h"

#include "game/core/VeskTool.h"
#include "game/input/TriggerSwitch.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"

namespace {
void SwitchColliders(eng::SceneObject* o, bool on) {
    if (!o) return;
    if (eng::Collider* c = o->GetComponent<eng::Collider>()) c->SetEnabled(on);
    if (eng::Collider2D* c2 = o->GetComponent<eng::Collider2D>()) c2->SetEnabled(on);
}
} // namespace

eng::Transform* VeskDragAndDrop::DragTransform() const {
    return dragTarget ? dragTarget->GetTransform() : GetTransform();
}

eng::SceneObject* VeskDragAndDrop::GetObjectByScreenPos(eng::Vector2 screenPos) const {
    eng::Camera* cam = eng::Camera::Main();
    return cam ? VeskTool::PickObject2D(screenPos, cam, dropLayerMask) : nullptr;
}

void VeskDragAndDrop::SetColliderEnable(bool enable) {
    // Without a moved transform the object's own is taken and stored, so later calls that use
    // mTransform see it too.
    if (!mTransform) mTransform = GetTransform();
    if (eng::Collider2D* c = dragColl.Get()) {
        // A set dragColl is switched alone; the other colliders keep their state.
        c->SetEnabled(enable);
        return;
    }
    SwitchColliders(mTransform->GetObject(), enable);
}

void VeskDragAndDrop::ResetToOriginalPos() {
    // mTransform is empty before the first drag and once the moved object is gone; the drag
    // transform then takes its place. The stored position is local, so the object returns to its
    // place relative to its parent, even if the parent has moved.
    eng::Transform* t = mTransform ? mTransform.Get() : DragTransform();
    if (t) t->SetLocalPosition(originalPos);
}

void VeskDragAndDrop::SetPos(eng::Vector3 pos) {
    eng::Transform* t = mTransform.Get();
    if (!t) return;
    if (useRigidbody) {
        // The body is looked up on first use and kept. MovePosition gets x and y only, so the z of
        // pos has no effect on this path.
        if (!body) body = GetComponent<eng::Rigidbody2D>();
        if (eng::Rigidbody2D* b = body.Get()) {
            b->MovePosition({pos.x, pos.y});
            return;
        }
        if (!warnedBody)
            eng::Log::Warning("VeskDragAndDrop: " + VeskTool::GetHierarchy(GetObject()) +
                                  " uses its rigid body but has none; its position is set instead",
                              this);
        // SetPos runs on every move of a drag, so without this flag the warning would fill the
        // log.
        warnedBody = true;
    }
    t->SetPosition(pos);
}

void VeskDragAndDrop::OnAwake() {
    VeskDragInput::OnAwake();
    if (eng::Transform* t = DragTransform()) originalPos = t->LocalPosition();
}

void VeskDragAndDrop::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    eng::Transform* src = DragTransform();
    if (cloneOnDrag) {
        eng::Transform* parent = src->GetParent();
        eng::SceneObject* copy = VeskTool::Instance(src->GetObject(), parent ? parent->GetObject() : nullptr);
        if (!copy) return;
        if (VeskDragAndDrop* own = copy->GetComponent<VeskDragAndDrop>()) {
            // With its colliders on, the copy under the finger could be the first hit in
            // GetObjectByScreenPos and hide the real drop target.
            own->SetColliderEnable(false);
        } else {
            eng::Log::Warning("VeskDragAndDrop: the copy of " + VeskTool::GetHierarchy(src->GetObject()) +
                                  " has no drag-and-drop of its own; its colliders are switched off directly",
                              this);
            SwitchColliders(copy, false);
        }
        mTransform = copy->GetTransform();
    } else {
        mTransform = src;
    }
    const eng::Vector3 world = GetWorldPos(fingerPos);
    // The offset keeps the grabbed point under the finger: an object at x = 5 grabbed at x = 3
    // gets 2, so a finger at 4 puts it at 6. World points from GetWorldPos lie at z = 0, so the
    // offset also carries the object's depth; without it the object moves to z = 0 as well.
    offset = useOffset ? mTransform->Position() - world : eng::Vector3(0);
    SetPos(world + offset);
    beginPos = {world.x, world.y};
    // Both start at zero, so the trigger waits for the first real travel of this drag.
    curMoveDis = lastMoveDis = eng::Vector3(0);
    DragBegin(mTransform->GetObject());
}

void VeskDragAndDrop::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    // The transform can be empty here, for instance when the moved object was destroyed during the
    // drag.
    if (!mTransform) return;
    const eng::Vector3 world = GetWorldPos(fingerPos);
    SetPos(world + offset);
    DragMove(mTransform->GetObject(), GetObjectByScreenPos(fingerPos));
    // Travel is measured from the begin point, not from the last event: begun at (1, 1), a finger
    // at (3, 1) gives (2, 0). An event that leaves it unchanged does not switch the trigger again.
    curMoveDis = eng::Vector3(world.x - beginPos.x, world.y - beginPos.y, 0);
    if (curMoveDis != lastMoveDis) {
        lastMoveDis = curMoveDis;
        TriggerSwitch::TurnOn(OnDragingTrigger.Get());
    }
}

void VeskDragAndDrop::OnDragEndHandle(eng::Vector2 fingerPos) {
    VeskDragInput::OnDragEndHandle(fingerPos);
    if (!mTransform) return;
    eng::SceneObject* moved = mTransform->GetObject();
    if (cloneOnDrag) VeskTool::DestroyObject(moved);
    eng::Vector2 drop = fingerPos;
    if (eng::Transform* a = checkAnchor.Get()) drop = eng::Vector2(VeskTool::WorldToScreenPos(a->Position()));
    DragEnd(moved, GetObjectByScreenPos(drop));
}

ENG_REGISTER(VeskDragAndDrop) {
    eng::Reg<VeskDragAndDrop, VeskDragInput>("VeskDragAndDrop")
        .Field("cloneOnDrag", &VeskDragAndDrop::cloneOnDrag)
        .Field("useOffset", &VeskDragAndDrop::useOffset)
        .Field("useRigidbody", &VeskDragAndDrop::useRigidbody)
        .Field("dropLayerMask", &VeskDragAndDrop::dropLayerMask)
        .Field("checkAnchor", &VeskDragAndDrop::checkAnchor)
        .Field("OnDragingTrigger", &VeskDragAndDrop::OnDragingTrigger)
        .Method("SetColliderEnable", &VeskDragAndDrop::SetColliderEnable)
        .Method("ResetToOriginalPos", &VeskDragAndDrop::ResetToOriginalPos);
}
