/*
 * Copies the touch list in OnPrevUpdate and maps each finger index to its place in that copy.
 * Position and phase are both read through TouchOf, so they agree with each other until the next
 * OnPrevUpdate, which has to run each frame before they are asked for.
 */
#include "game/input/VeskTouchInput.h"

#include "game/input/VeskFinger.h"

void VeskTouchInput::OnInit() { fingerToTouch.assign((size_t)MaxFingers(), -1); }

const std::vector<eng::Touch>& VeskTouchInput::CurrentTouches() { return eng::Input::Touches(); }

void VeskTouchInput::OnPrevUpdate() {
    touches = CurrentTouches();
    // Old entries index the previous list, so they must go before the new list is mapped.
    for (int& e : fingerToTouch) e = -1;
    for (size_t i = 0; i < touches.size(); ++i) {
        const int id = touches[i].fingerId;
        // Touches with ids 3 and 0, in that order, give {1, -1, -1, 0, -1}. If an id occurs twice,
        // the later touch wins.
        if (id >= 0 && id < (int)fingerToTouch.size()) fingerToTouch[(size_t)id] = (int)i;
    }
}

const eng::Touch* VeskTouchInput::TouchOf(const VeskFinger& finger) const {
    const int i = finger.Index();
    if (i < 0 || i >= (int)fingerToTouch.size()) return nullptr;
    const int t = fingerToTouch[(size_t)i];
    return t >= 0 && t < (int)touches.size() ? &touches[(size_t)t] : nullptr;
}

eng::Vector2 VeskTouchInput::GetFingerPosition(const VeskFinger& finger) {
    const eng::Touch* t = TouchOf(finger);
    return t ? t->position : nullTouch.position;
}

FingerPhase VeskTouchInput::GetFingerPhase(const VeskFinger& finger) {
    const eng::Touch* t = TouchOf(finger);
    if (!t) return FingerPhase::None;
    switch (t->phase) {
    case eng::TouchPhase::Began: return FingerPhase::Began;
    case eng::TouchPhase::Moved: return FingerPhase::Moved;
    case eng::TouchPhase::Stationary: return FingerPhase::Stationary;
    case eng::TouchPhase::Ended:
    // A cancelled touch ends the press just as a lift does.
    case eng::TouchPhase::Canceled: return FingerPhase::Ended;
    }
    return FingerPhase::None;
}
