/*
 * Answers for every finger from the one mouse: all share the cursor position and differ only in
 * the button they read.
 */
#include "game/input/VeskMouseInput.h"

#include "game/input/VeskFinger.h"

#include "engine/input/Input.h"

eng::Vector2 VeskMouseInput::GetFingerPosition(const VeskFinger&) { return eng::Input::MousePosition(); }

FingerPhase VeskMouseInput::GetFingerPhase(const VeskFinger& finger) {
    const int b = finger.Index();
    // A button that is not held is Ended in the frame of its release and None otherwise.
    if (!eng::Input::GetMouseButton(b)) return eng::Input::GetMouseButtonUp(b) ? FingerPhase::Ended : FingerPhase::None;
    if (eng::Input::GetMouseButtonDown(b)) return FingerPhase::Began;
    const eng::Vector2 d = eng::Input::MousePosition() - finger.Position();
    // The distance is squared: an offset of (0.6, 0.6) gives 0.72 and is Stationary, while (1, 0)
    // gives 1 and is Moved.
    return d.x * d.x + d.y * d.y < 1 ? FingerPhase::Stationary : FingerPhase::Moved;
}
