/*
 * Wires each finger to a motion detector and turns their notices into VeskInputManager events.
 * Init builds the pairs at equal indexes and has to run before Update has fingers to process.
 * Update then feeds each finger the phase and position the subclass reports, and the delegates
 * lead back to the private handlers here.
 */
#include "game/input/BaseVeskFingerInput.h"

#include "game/input/VeskFinger.h"
#include "game/input/VeskFingerMotion.h"
#include "game/input/VeskInputManager.h"

#include "engine/scene/Time.h"

// Defined here, where VeskFinger and VeskFingerMotion are complete, because destroying the
// unique_ptr members needs the full types.
BaseVeskFingerInput::BaseVeskFingerInput() = default;
BaseVeskFingerInput::~BaseVeskFingerInput() = default;

void BaseVeskFingerInput::Init() {
    fingers.clear();
    motions.clear();
    for (int i = 0; i < MaxFingers(); ++i) {
        auto finger = std::make_unique<VeskFinger>(i);
        finger->OnDown.Add(eng::Delegate<void(VeskFinger*)>(this, &BaseVeskFingerInput::OnDown));
        finger->OnUp.Add(eng::Delegate<void(VeskFinger*)>(this, &BaseVeskFingerInput::OnUp));
        // The detector gets a raw pointer, which stays valid when the unique_ptr moves into the
        // vector, since the finger itself does not move.
        auto motion = std::make_unique<VeskFingerMotion>(finger.get());
        using M = eng::Delegate<void(VeskFingerMotion*)>;
        motion->OnMoveBegin.Add(M(this, &BaseVeskFingerInput::OnMoveBegin));
        motion->OnMove.Add(M(this, &BaseVeskFingerInput::OnMove));
        motion->OnMoveEnd.Add(M(this, &BaseVeskFingerInput::OnMoveEnd));
        motion->OnSwipe.Add(M(this, &BaseVeskFingerInput::OnSwipe));
        motion->Init();
        fingers.push_back(std::move(finger));
        motions.push_back(std::move(motion));
    }
    OnInit();
}

void BaseVeskFingerInput::Update() {
    OnPrevUpdate();
    for (auto& f : fingers) {
        const FingerPhase phase = GetFingerPhase(*f);
        // The position is asked for only when there is a phase, so a subclass need not have one
        // for None.
        if (phase == FingerPhase::None) f->UpdatePhase(FingerPhase::None, {0, 0});
        else f->UpdatePhase(phase, GetFingerPosition(*f));
    }
    // A separate loop, so that every finger has its new phase before the first PostUpdate runs.
    for (auto& f : fingers) f->PostUpdate();
}

VeskFinger* BaseVeskFingerInput::GetFinger(int index) const {
    return index >= 0 && index < (int)fingers.size() ? fingers[(size_t)index].get() : nullptr;
}

VeskFingerMotion* BaseVeskFingerInput::GetMotion(int index) const {
    return index >= 0 && index < (int)motions.size() ? motions[(size_t)index].get() : nullptr;
}

void BaseVeskFingerInput::OnDown(VeskFinger* f) { VeskInputManager::DoFingerDownEvent(f->Index(), f->Position()); }

void BaseVeskFingerInput::OnUp(VeskFinger* f) {
    const float held = (float)eng::Time::Seconds() - f->StarTime();
    VeskInputManager::DoFingerUpEvent(f->Index(), f->Position(), held);
    // The added 0.0001 absorbs float rounding in the subtraction: 0.25005 s still counts as a tap,
    // 0.26 s does not.
    if (held <= 0.25f + 1e-4f)  // 15 frames are 0.25 s
        VeskInputManager::DoFingerTapEvent(f->Index(), f->Position(), 1);
}

void BaseVeskFingerInput::OnMoveBegin(VeskFingerMotion* m) {
    VeskInputManager::DoFingerMoveBeginEvent(m->Finger()->Index(), m->Finger()->Position());
}
void BaseVeskFingerInput::OnMove(VeskFingerMotion* m) {
    VeskInputManager::DoFingerMoveEvent(m->Finger()->Index(), m->Finger()->Position());
}
void BaseVeskFingerInput::OnMoveEnd(VeskFingerMotion* m) {
    VeskInputManager::DoFingerMoveEndEvent(m->Finger()->Index(), m->Finger()->Position());
}
void BaseVeskFingerInput::OnSwipe(VeskFingerMotion* m) {
    // Passes StartPosition(), where the move events pass Position().
    VeskInputManager::DoFingerSwipeEvent(m->Finger()->Index(), m->Finger()->StartPosition(), m->Direction, m->Velocity);
}
