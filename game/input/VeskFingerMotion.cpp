/*
 * Runs a small state machine over finger 0 each time VeskInputManager raises OnFingersUpdated.
 * OnUpdate works out State from the finger's down flag, its phase and its distance from AnchorPos;
 * RaiseNotices then compares State with PreviousState and raises the events. PreviousState and
 * wasDown are brought up to date last, so listeners can read both the old and the new state during
 * a notice. Init has to be called first, since it makes the subscription.
 */
#include "game/input/VeskFingerMotion.h"

#include "game/input/VeskFinger.h"
#include "game/input/VeskInputManager.h"

#include "engine/scene/Time.h"

VeskTFComponent::~VeskTFComponent() {
    // The event is static and outlives this object, so a subscription left behind would call into
    // a destroyed component.
    if (subscribed) VeskInputManager::OnFingersUpdated.Remove(eng::Action(this, &VeskTFComponent::OnUpdate));
}

void VeskTFComponent::Init() {
    OnInit();
    if (subscribed) return;
    subscribed = true;
    VeskInputManager::OnFingersUpdated.Add(eng::Action(this, &VeskTFComponent::OnUpdate));
}

float VeskFingerMotion::ElapsedStationaryTime() const { return (float)eng::Time::Seconds() - stationaryStart; }

void VeskFingerMotion::OnUpdate() {
    VeskFinger* f = Finger();
    if (!f || f->Index() != 0) return;
    if (f->IsDown()) {
        if (!wasDown) {
            Moves = 0;
            State = MotionState::Stationary;
            AnchorPos = f->Position();
        }
        if (f->Phase() != FingerPhase::Moved) {
            State = MotionState::Stationary;
        } else if (State != MotionState::Moving) {
            const eng::Vector2 d = f->Position() - AnchorPos;
            // Squared lengths are compared, which saves a square root: with a threshold of 10, an
            // offset of (6, 8) gives 100 >= 100 and counts as moving.
            State = d.x * d.x + d.y * d.y >= MoveThreshold * MoveThreshold ? MotionState::Moving : MotionState::Stationary;
        }
    } else {
        State = MotionState::None;
    }
    RaiseNotices();
    PreviousState = State;
    wasDown = f->IsDown();
}

void VeskFingerMotion::RaiseNotices() {
    VeskFinger* f = Finger();
    if (State != PreviousState) {
        if (PreviousState == MotionState::Stationary) OnStationaryEnd.Raise(this);
        if (PreviousState == MotionState::Moving) {
            if (!f->IsDown()) OnMoveEnd.Raise(this);
            // Re-anchors where the finger stopped, so the next move of the same press must cover
            // the full threshold again from here.
            AnchorPos = f->Position();
        }
        if (State == MotionState::Stationary) {
            // Set before OnStationaryBegin, so a listener that reads ElapsedStationaryTime gets a
            // time counted from this stop.
            stationaryStart = (float)eng::Time::Seconds();
            OnStationaryBegin.Raise(this);
        } else if (State == MotionState::Moving) {
            OnMoveBegin.Raise(this);
            Direction = 0;  // nothing classifies swipes, so OnSwipe is never raised
            ++Moves;
        } else {
            return;  // None: nothing more this update
        }
    }
    if (State == MotionState::Moving) OnMove.Raise(this);
    else if (State == MotionState::Stationary) OnStationary.Raise(this);
}
