/*
 * Holds the current finger source and passes finger events on to listeners through static events.
 * Init stores and initialises the source before it registers OnUpdateHandle, so the scheduler
 * never steps a source that is not ready. Each step runs the source's Update before it raises
 * OnFingersUpdated. The DoFinger functions raise the matching event when it has listeners.
 */
#include "game/input/VeskInputManager.h"

#include "game/core/VeskFrameManager.h"
#include "game/input/VeskTouchInput.h"

void VeskInputManager::Init() { Init(std::make_unique<VeskTouchInput>()); }

void VeskInputManager::Init(std::unique_ptr<BaseVeskFingerInput> source) {
    // A repeated Init or a null source changes nothing; a source handed to an ignored call is
    // destroyed with the parameter.
    if (inited || !source) return;
    inited = true;
    input = std::move(source);
    input->Init();
    VeskFrameManager::Instance();  // made on first use; it runs the steps
    VeskFrameManager::AddFrameUpdate(&VeskInputManager::OnUpdateHandle);
}

void VeskInputManager::Destroy() {
    if (!inited) return;
    // Only the steps end here: CurrentInput still returns the old source until another Init
    // replaces it.
    inited = false;
    VeskFrameManager::RemoveFrameUpdate(&VeskInputManager::OnUpdateHandle);
}

void VeskInputManager::ResetForTests() {
    Destroy();
    input.reset();
}

void VeskInputManager::OnUpdateHandle() {
    // There is no source before the first Init or after ResetForTests, so a step by hand then does
    // nothing and raises nothing.
    if (!input) return;
    input->Update();
    OnFingersUpdated.Raise();
}

void VeskInputManager::DoFingerDownEvent(int f, eng::Vector2 p) {
    if (OnFingerDown.Count()) OnFingerDown.Raise(f, p);
}
void VeskInputManager::DoFingerUpEvent(int f, eng::Vector2 p, float held) {
    if (OnFingerUp.Count()) OnFingerUp.Raise(f, p, held);
}
void VeskInputManager::DoFingerTapEvent(int f, eng::Vector2 p, int n) {
    if (OnFingerTap.Count()) OnFingerTap.Raise(f, p, n);
}
void VeskInputManager::DoFingerMoveBeginEvent(int f, eng::Vector2 p) {
    if (OnFingerMoveBegin.Count()) OnFingerMoveBegin.Raise(f, p);
}
void VeskInputManager::DoFingerMoveEvent(int f, eng::Vector2 p) {
    if (OnFingerMove.Count()) OnFingerMove.Raise(f, p);
}
void VeskInputManager::DoFingerMoveEndEvent(int f, eng::Vector2 p) {
    if (OnFingerMoveEnd.Count()) OnFingerMoveEnd.Raise(f, p);
}
void VeskInputManager::DoFingerSwipeEvent(int f, eng::Vector2 s, int32_t d, float v) {
    if (OnFingerSwipe.Count()) OnFingerSwipe.Raise(f, s, d, v);
}
