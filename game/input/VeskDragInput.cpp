/*
 * Turns pointer drag events into begin, move and end handlers, letting one object at a time hold
 * the drag through a static claim. Begin takes the claim, moves require it, and end or disable
 * gives it up. Separately, PlayVelocity sets up an inertia that each OnUpdateMove call eases and
 * applies, so nothing glides unless a subclass or other caller keeps calling it.
 */
#include "game/input/VeskDragInput.h"

#include "game/core/VeskTool.h"
#include "game/input/StripDragView.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

#include <algorithm>
#include <cmath>

void VeskDragInput::ControlEnable(bool value) {
    if (value == controlEnable) return;
    // Stored before the notice, so an override of ControlStateChanged reads the new value.
    controlEnable = value;
    ControlStateChanged();
}

bool VeskDragInput::HoldsDrag() const { return currentDrag.Get() && currentDrag.Get() == GetObject(); }

eng::Vector3 VeskDragInput::GetWorldPos(eng::Vector2 fingerPos) { return VeskTool::ScreenToWorldPos(fingerPos); }

void VeskDragInput::OnBeginDrag(eng::PointerEventData& e) {
    VeskUIInput::OnBeginDrag(e);
    // Any live holder refuses a new begin, this object included.
    if (currentDrag.Get() || !controlEnable || !StripDragView::CurrentIsDragUI()) return;
    currentDrag = GetObject();
    OnDragBeginHandle(e.position, e.position);
}

void VeskDragInput::OnDrag(eng::PointerEventData& e) {
    VeskUIInput::OnDrag(e);
    if (!controlEnable || !StripDragView::CurrentIsDragUI() || !HoldsDrag()) return;
    OnDragMoveHandle(e.position, e.delta);
}

void VeskDragInput::OnEndDrag(eng::PointerEventData& e) {
    VeskUIInput::OnEndDrag(e);
    if (!HoldsDrag()) return;
    // The holder always lets go, also with its control switched off mid-drag:
    // a claim kept here would block every drag input until this one is disabled.
    currentDrag = nullptr;
    if (!controlEnable || !StripDragView::CurrentIsDragUI()) return;
    OnDragEndHandle(e.position);
}

void VeskDragInput::OnDisable() {
    VeskUIInput::OnDisable();
    // Without this a disabled holder would keep its claim and block the other drag inputs. The end
    // handler is not called here.
    if (HoldsDrag()) currentDrag = nullptr;
}

void VeskDragInput::OnUpdateMove(eng::SceneObject* dragTarget) { OnUpdateMove(dragTarget, 0.02f); }

void VeskDragInput::OnUpdateMove(eng::SceneObject* dragTarget, float speed) {
    if (moveVelocity == eng::Vector2(0, 0)) return;
    tweenTime = std::clamp(tweenTime + tweenSpeed, 0.0f, 1.0f);
    // The factor applies to the already reduced velocity, so the easing compounds: with a
    // tweenSpeed of 0.1 the first two steps leave 0.9 and then 0.9 x 0.8 = 0.72 of the start.
    moveVelocity = moveVelocity * (1.0f - tweenTime);
    // A remainder of 0.5 or less is cut to zero, which makes later calls return at once.
    if (std::sqrt(moveVelocity.x * moveVelocity.x + moveVelocity.y * moveVelocity.y) <= 0.5f) moveVelocity = {0, 0};
    if (!dragTarget) return;
    eng::Transform* t = dragTarget->GetTransform();
    t->SetLocalPosition(t->LocalPosition() + eng::Vector3(moveVelocity.x, moveVelocity.y, 0) * speed);
}

void VeskDragInput::PlayVelocity(eng::Vector2 velocity, float maxVelocity, float minTweenSpeed, bool limitMax) {
    if (maxVelocity <= 0) {
        if (!warnedMaxVelocity) eng::Log::Error("PlayVelocity: maxVelocity must be above 0; no inertia started", this);
        warnedMaxVelocity = true;
        return;
    }
    tweenTime = 0;
    float len = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    if (limitMax && len > maxVelocity) {
        // Scaling both parts keeps the direction: (30, 40) has length 50, and a maximum of 25
        // makes it (15, 20).
        velocity = velocity * (maxVelocity / len);
        len = maxVelocity;
    }
    moveVelocity = velocity;
    // A slower start also eases more gently: length 10 of a maximum of 40 with a minTweenSpeed of
    // 0.2 gives 0.05 a step. The cap at 1 matters when limitMax is off and the length may exceed
    // the maximum.
    tweenSpeed = std::min(len / maxVelocity, 1.0f) * minTweenSpeed;
}

ENG_REGISTER(VeskDragInput) {
    eng::Reg<VeskDragInput, VeskUIInput>("VeskDragInput")
        .Field("controlEnable", &VeskDragInput::controlEnable)
        .Property("MoveVelocity", &VeskDragInput::MoveVelocity)
        .Method("StopVelocity", &VeskDragInput::StopVelocity);
}
