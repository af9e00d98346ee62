/*
 * Tracks one finger through its touch phases, repairing or dropping reports that do not fit the
 * current state. UpdatePhase changes the phase, position and down state without raising anything;
 * PostUpdate then compares the down state with that of its previous call and raises the events.
 */
#include "game/input/VeskFinger.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <string>

const char* FingerPhaseName(FingerPhase p) {
    switch (p) {
    case FingerPhase::None: return "None";
    case FingerPhase::Began: return "Began";
    case FingerPhase::Moved: return "Moved";
    case FingerPhase::Stationary: return "Stationary";
    case FingerPhase::Ended: return "Ended";
    }
    return "None";
}

namespace {
void Invalid(FingerPhase from, FingerPhase to) {
    eng::Log::Warning(std::string("Invalid state FingerPhase transition from ") + FingerPhaseName(from) + " to " +
                      FingerPhaseName(to) + " - Skipping.");
}
} // namespace

void VeskFinger::Move(eng::Vector2 newPos) {
    previousPosition = position;
    // The delta needs the old position, so it is taken before position is overwritten.
    delta = newPos - position;
    position = newPos;
}

void VeskFinger::UpdatePhase(FingerPhase newPhase, eng::Vector2 newPos) {
    if (newPhase == phase) {
        if (newPhase == FingerPhase::Began || newPhase == FingerPhase::Ended)
            eng::Log::Warning(std::string("Duplicated FingerPhase.") + FingerPhaseName(newPhase) + " - skipping.");
        else if (newPhase != FingerPhase::None)
            Move(newPos);
        return;
    }
    if (phase != FingerPhase::Ended && newPhase == FingerPhase::None) {
        eng::Log::Warning("Correcting bad FingerPhase transition (FingerPhase.Ended skipped)");
        // The lost end is made up first; the finger reaches None with the next None report.
        newPhase = FingerPhase::Ended;
        newPos = position;
    }
    if (isDown) {
        switch (newPhase) {
        case FingerPhase::Began: Invalid(phase, newPhase); return;
        case FingerPhase::Ended:
            // The reported position is not used: position and delta keep the values of the last
            // move.
            isDown = false;
            phase = newPhase;
            return;
        default:
            Move(newPos);
            phase = newPhase;
            return;
        }
    }
    if (newPhase == FingerPhase::Moved || newPhase == FingerPhase::Stationary) {
        eng::Log::Warning("Correcting bad FingerPhase transition (FingerPhase.Began skipped)");
        // Treated as Began, the touch still gets a start position and time, and PostUpdate raises
        // OnDown for it.
        newPhase = FingerPhase::Began;
    }
    switch (newPhase) {
    case FingerPhase::Ended: Invalid(phase, newPhase); return;
    case FingerPhase::None: phase = newPhase; return;
    default:  // Began
        isDown = true;
        startPosition = newPos;
        startTime = (float)eng::Time::Seconds();
        Move(newPos);
        phase = newPhase;
        return;
    }
}

void VeskFinger::PostUpdate() {
    // Only the net change counts: a finger that goes down and up again between two calls raises
    // neither event.
    if (isDown != wasDown) {
        if (isDown) OnDown.Raise(this);
        else OnUp.Raise(this);
    }
    // Updated after the events, so during OnDown and OnUp a handler still reads the former state
    // from WasDown.
    wasDown = isDown;
}
