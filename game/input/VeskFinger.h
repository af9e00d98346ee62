#pragma once
// VeskFinger: one finger of the finger pipeline and its phase machine. The
// source feeds it once a frame (UpdatePhase), then PostUpdate raises OnDown or
// OnUp when its down state changed. Bad sequences from the platform are
// corrected or skipped with a warning:
//   same phase again      None: nothing; Began / Ended: "Duplicated FingerPhase."; Moved / Stationary: moves
//   None while not Ended  ended at the last position ("... (FingerPhase.Ended skipped)")
//   down: Began           skipped ("Invalid state FingerPhase transition ...")
//   up: Moved/Stationary  taken as Began ("... (FingerPhase.Began skipped)"); Ended skipped
// Positions are screen pixels; times game seconds.

#include "game/input/FingerPhase.h"

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

class VeskFinger {
public:
    explicit VeskFinger(int index) : index(index) {}
    VeskFinger(const VeskFinger&) = delete;
    VeskFinger& operator=(const VeskFinger&) = delete;

    int Index() const { return index; }
    bool WasDown() const { return wasDown; }
    bool IsDown() const { return isDown; }
    float StarTime() const { return startTime; }
    FingerPhase Phase() const { return phase; }
    eng::Vector2 Position() const { return position; }
    eng::Vector2 StartPosition() const { return startPosition; }
    eng::Vector2 PreviousPosition() const { return previousPosition; }
    eng::Vector2 DeltaPosition() const { return delta; }

    eng::Event<VeskFinger*> OnDown;
    eng::Event<VeskFinger*> OnUp;

    // For the finger source only.
    void UpdatePhase(FingerPhase newPhase, eng::Vector2 newPos);
    void PostUpdate();

private:
    void Move(eng::Vector2 newPos);

    int index;
    bool wasDown = false, isDown = false;
    float startTime = 0;
    FingerPhase phase = FingerPhase::None;
    eng::Vector2 position{0}, startPosition{0}, previousPosition{0}, delta{0};
};
