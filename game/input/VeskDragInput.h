#pragma once
// VeskDragInput: base of the drags driven by the event system's begin-drag,
// drag and end-drag. One rule holds across the game: one object at a time
// holds the drag (the static currentDrag), and no drag input takes a press that
// went down on the strip's own surface (StripDragView::CurrentIsDragUI; with no
// strip every press may drag).
//
//   begin  no holder (none or destroyed), controlEnable, IsDragUI:
//          currentDrag = this object, OnDragBeginHandle(pos, pos)
//   drag   controlEnable, IsDragUI, this object holds: OnDragMoveHandle(pos, delta)
//   end    this object holds: the claim is freed; then, with controlEnable and
//          IsDragUI, OnDragEndHandle(pos)
//   disable  a held claim is freed
// The claim is the object's: a second drag input on it gets the holder's moves
// but never begins while it is held. Positions are screen pixels; delta is the
// movement since the last event.
//
// Inertia: PlayVelocity starts a velocity that OnUpdateMove (called by a kind
// once a frame, not scaled by time) eases to zero and adds to the local position.

#include "game/input/VeskUIInput.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class VeskDragInput : public VeskUIInput {
public:
    static inline eng::Ref<eng::SceneObject> currentDrag;

    bool controlEnable = true;
    eng::Vector2 moveVelocity{0, 0};
    float tweenSpeed = 0;  // growth of tweenTime per inertia step
    float tweenTime = 0;   // how far the velocity has eased to zero, 0..1

    bool ControlEnable() const { return controlEnable; }
    // A new value is stored and ControlStateChanged called; the same does nothing.
    void ControlEnable(bool value);
    eng::Vector2 MoveVelocity() const { return moveVelocity; }

    virtual void OnDragBeginHandle(eng::Vector2 /*fingerPos*/, eng::Vector2 /*startPos*/) {}
    virtual void OnDragMoveHandle(eng::Vector2 /*fingerPos*/, eng::Vector2 /*delta*/) {}
    virtual void OnDragEndHandle(eng::Vector2 /*fingerPos*/) {}
    virtual void ControlStateChanged() {}
    // One inertia step on the object's local position, speed factor 0.02.
    virtual void OnUpdateMove(eng::SceneObject* dragTarget);
    void OnUpdateMove(eng::SceneObject* dragTarget, float speed);

    // Starts inertia: the velocity (capped at maxVelocity when limitMax), eased
    // at min(|v| / maxVelocity, 1) x minTweenSpeed a step. maxVelocity <= 0 is
    // refused (logged once) and nothing changes.
    void PlayVelocity(eng::Vector2 velocity, float maxVelocity, float minTweenSpeed, bool limitMax);
    void StopVelocity() { moveVelocity = {0, 0}; }

    // Where the main camera's ray through the screen point meets z = 0.
    static eng::Vector3 GetWorldPos(eng::Vector2 fingerPos);
    // Whether this object holds the drag.
    bool HoldsDrag() const;

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void OnDisable() override;

private:
    bool warnedMaxVelocity = false;
};
