/*
 * Connects the engine's finger gestures to trigger arrays and overridable hooks. InitEvents
 * subscribes one handler per enabled flag, and each handler asks Admit before it does anything.
 * CleanEvents reads the same three flags again to decide what to remove, so they need to hold the
 * same values as when InitEvents ran.
 */
#include "game/input/VeskInput.h"

#include "game/input/TriggerSwitch.h"

#include "engine/input/Gestures.h"
#include "engine/reflect/Reg.h"

namespace {
using TapHandler = eng::Delegate<void(int, eng::Vector2, int)>;
using DownHandler = eng::Delegate<void(int, eng::Vector2)>;
using UpHandler = eng::Delegate<void(int, eng::Vector2, float)>;
} // namespace

// The mode check comes first and short-circuits: when it refuses, CheckPick is not run at all.
bool VeskInput::Admit(eng::Vector2 fingerPos) { return CheckInputMode() && CheckPick(fingerPos); }

void VeskInput::Tapfold_OnFingerTap(int, eng::Vector2 fingerPos, int tapCount) {
    if (!Admit(fingerPos)) return;
    // Triggers go before the hook, so an OnTapClick override runs when they have already been
    // switched on.
    TriggerSwitch::TurnOnAll(tapTriggers);
    OnTapClick(fingerPos, tapCount);
}

void VeskInput::Tapfold_OnFingerDown(int, eng::Vector2 fingerPos) {
    if (!Admit(fingerPos)) return;
    TriggerSwitch::TurnOnAll(downTriggers);
    OnTapDown(fingerPos);
}

void VeskInput::Tapfold_OnFingerUp(int, eng::Vector2 fingerPos, float timeHeldDown) {
    // The pick is tested at the lift position, not where the finger went down. A press that starts
    // on the target and ends where CheckPick refuses gives a down without an up.
    if (!Admit(fingerPos)) return;
    TriggerSwitch::TurnOnAll(upTriggers);
    OnTapUp(fingerPos, timeHeldDown);
}

void VeskInput::InitEvents() {
    if (tap) eng::Gestures::OnFingerTap.Add(TapHandler(this, &VeskInput::Tapfold_OnFingerTap, "Tapfold_OnFingerTap"));
    if (tapDown) eng::Gestures::OnFingerDown.Add(DownHandler(this, &VeskInput::Tapfold_OnFingerDown, "Tapfold_OnFingerDown"));
    if (tapUp) eng::Gestures::OnFingerUp.Add(UpHandler(this, &VeskInput::Tapfold_OnFingerUp, "Tapfold_OnFingerUp"));
}

void VeskInput::CleanEvents() {
    // Each delegate is rebuilt from the same object, method and name as in InitEvents so that
    // Remove can match it; change both places together.
    if (tap) eng::Gestures::OnFingerTap.Remove(TapHandler(this, &VeskInput::Tapfold_OnFingerTap, "Tapfold_OnFingerTap"));
    if (tapDown) eng::Gestures::OnFingerDown.Remove(DownHandler(this, &VeskInput::Tapfold_OnFingerDown, "Tapfold_OnFingerDown"));
    if (tapUp) eng::Gestures::OnFingerUp.Remove(UpHandler(this, &VeskInput::Tapfold_OnFingerUp, "Tapfold_OnFingerUp"));
}

ENG_REGISTER(VeskInput) {
    eng::Reg<VeskInput, VeskBaseInput>("VeskInput")
        .Field("tap", &VeskInput::tap)
        .Field("tapDown", &VeskInput::tapDown)
        .Field("tapUp", &VeskInput::tapUp)
        .Field("tapTriggers", &VeskInput::tapTriggers)
        .Field("downTriggers", &VeskInput::downTriggers)
        .Field("upTriggers", &VeskInput::upTriggers);
}
