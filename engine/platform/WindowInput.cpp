/*
 * Translates SDL events into calls on the engine's input feed. Handle feeds keys and text at once
 * but queues mouse and touch events, which EndOfEvents delivers once a frame in their order of
 * arrival. The mouse flag and the touch list remember which presses began inside the picture, and
 * moves and releases without such a press are dropped. Arrow keys also drive the tilt, which
 * EndOfEvents advances and reports.
 */
#include "engine/platform/WindowInput.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

// Ranges are mapped by offset, so KeyCode must keep its letters, digits and function keys
// consecutive and in SDL's order: SDLK_c is 2 past SDLK_a and gives A + 2. A key with no
// counterpart gives None, which Key does not feed.
KeyCode KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return (KeyCode)((int)KeyCode::A + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return (KeyCode)((int)KeyCode::Alpha0 + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return (KeyCode)((int)KeyCode::F1 + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
    }
}

} // namespace

// Looks back for the finger's latest queued event and overwrites it when that is a move. Down,
// Move to 10, Move to 20 becomes Down, Move to 20. The search stops at a Down or Up of the same
// finger, so a move never slips to the other side of a press or release.
void WindowInput::Queue(Kind kind, int finger, Vector2 pos) {
    if (kind == Kind::Move)
        for (auto it = pending.rbegin(); it != pending.rend(); ++it)
            if (it->finger == finger) {
                if (it->kind == Kind::Move) {
                    it->pos = pos;
                    return;
                }
                break;
            }
    pending.push_back({kind, finger, pos});
}

// Starts at 1 because finger 0 is the mouse. With 1 and 3 in use it gives 2.
int WindowInput::FreeFinger() const {
    for (int f = 1;; ++f) {
        bool used = false;
        for (const TouchFinger& t : touches) used |= t.finger == f;
        if (!used) return f;
    }
}

int WindowInput::FingerOf(int64_t sdlFinger) const {
    for (const TouchFinger& t : touches)
        if (t.sdlFinger == sdlFinger) return t.finger;
    return -1;
}

void WindowInput::Key(int sdlKey, bool down, bool repeat) {
    if (repeat) return;  // the engine sees a held key, not the system's auto-repeat
    // Handled before the rest, so neither the tilt nor the key feed hears of F8.
    if (sdlKey == SDLK_F8) {
        if (down) Device::RaiseLowMemory();
        return;
    }
    // The arrows go on to the key feed below as well.
    switch (sdlKey) {
    case SDLK_LEFT: tilt.SetHeld(KeyTilt::Arrow::Left, down); break;
    case SDLK_RIGHT: tilt.SetHeld(KeyTilt::Arrow::Right, down); break;
    case SDLK_UP: tilt.SetHeld(KeyTilt::Arrow::Up, down); break;
    case SDLK_DOWN: tilt.SetHeld(KeyTilt::Arrow::Down, down); break;
    default: break;
    }
    KeyCode k = KeyOf(sdlKey);
    if (k != KeyCode::None) Input::FeedKey(k, down);
}

void WindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touch screens also send mouse events; the finger events cover those.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        Vector2 w{(float)e.button.x, (float)e.button.y};
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // The flag is set only for a press inside the picture, so the release of a press that
            // began in a bar finds it false and is ignored.
            if (mouseDown || !view.Contains(w)) return;
            mouseDown = true;
            mouseLast = view.ToPicture(w);
            Queue(Kind::Down, 0, mouseLast);
        } else if (mouseDown) {
            mouseDown = false;
            mouseLast = view.Clamp(view.ToPicture(w));
            Queue(Kind::Up, 0, mouseLast);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return;
        mouseLast = view.Clamp(view.ToPicture({(float)e.motion.x, (float)e.motion.y}));
        Queue(Kind::Move, 0, mouseLast);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, seen as a touch
        // Touch positions are fractions of the window.
        Vector2 w{e.tfinger.x * (float)view.windowWidth, e.tfinger.y * (float)view.windowHeight};
        int64_t id = (int64_t)e.tfinger.fingerId;
        auto it = std::find_if(touches.begin(), touches.end(), [&](const TouchFinger& t) { return t.sdlFinger == id; });
        if (e.type == SDL_FINGERDOWN) {
            // A finger already listed must not be added twice, or one lift would leave a second
            // entry down.
            if (it != touches.end() || !view.Contains(w)) return;
            TouchFinger t{id, FreeFinger(), view.ToPicture(w)};
            touches.push_back(t);
            Queue(Kind::Down, t.finger, t.last);
            return;
        }
        // A finger that went down in a bar was not listed, so its moves and its lift end here.
        if (it == touches.end()) return;
        it->last = view.Clamp(view.ToPicture(w));
        if (e.type == SDL_FINGERMOTION) {
            Queue(Kind::Move, it->finger, it->last);
        } else {
            // Queued before the erase, which invalidates the iterator.
            Queue(Kind::Up, it->finger, it->last);
            touches.erase(it);
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        return;
    case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        return;
    default:
        return;
    }
}

// The lifts are only queued here and reach the engine with the next EndOfEvents. Clearing the flag
// and the list makes a late release event harmless, as it no longer matches a press.
void WindowInput::ReleaseAll() {
    if (mouseDown) {
        mouseDown = false;
        Queue(Kind::Up, 0, mouseLast);
    }
    for (const TouchFinger& t : touches) Queue(Kind::Up, t.finger, t.last);
    touches.clear();
    tilt.ReleaseAll();
}

// Call it once a frame after the frame's events and before the game steps, so that the step sees
// them.
void WindowInput::EndOfEvents(double dt) {
    for (const Pending& p : pending) {
        switch (p.kind) {
        case Kind::Down: Input::FeedFingerDown(p.finger, p.pos); break;
        case Kind::Move: Input::FeedFingerMove(p.finger, p.pos); break;
        case Kind::Up: Input::FeedFingerUp(p.finger, p.pos); break;
        }
    }
    pending.clear();
    // The acceleration is set only when the tilt's update returns true.
    if (tilt.Update(dt)) Input::SetAcceleration(tilt.Reading());
}

} // namespace eng
