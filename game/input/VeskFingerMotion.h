#pragma once
// VeskFingerMotion: turns finger 0's movement into move and stationary notices
// (the detectors of other fingers stay silent). Per press: None -> Stationary
// <-> Moving -> None. A finger whose phase is Moved counts as moving once it is
// MoveThreshold pixels from its anchor (where it last stopped or touched
// down); any other phase is stationary. Leaving Moving raises OnMoveEnd only
// when the finger has lifted. Nothing sets Direction, so OnSwipe stays silent.

#include "game/input/VeskTFComponent.h"

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

#include <cstdint>

class VeskFinger;

class VeskFingerMotion : public VeskTFComponent {
public:
    enum class MotionState : int32_t { None = 0, Stationary = 1, Moving = 2 };
    // The pipeline's swipe flags (VeskInputManager::SwipeDirection).
    using Direction_t = int32_t;

    explicit VeskFingerMotion(VeskFinger* finger) : finger(finger) {}

    float MoveThreshold = 0;
    MotionState State = MotionState::None;
    MotionState PreviousState = MotionState::None;
    int Moves = 0;
    eng::Vector2 AnchorPos{0};
    Direction_t Direction = 0;
    float Velocity = 0;

    virtual VeskFinger* Finger() const { return finger; }
    bool Moved() const { return Moves > 0; }
    bool Moving() const { return State == MotionState::Moving; }
    bool WasMoving() const { return PreviousState == MotionState::Moving; }
    float ElapsedStationaryTime() const;

    eng::Event<VeskFingerMotion*> OnMoveBegin, OnMove, OnMoveEnd, OnStationaryBegin, OnStationary, OnStationaryEnd, OnSwipe;

    void OnUpdate() override;

private:
    void RaiseNotices();

    VeskFinger* finger;
    float stationaryStart = 0;
    bool wasDown = false;
};
