#pragma once
// Turns SDL input events of the game window into the engine's input feed.
//   mouse       left button = finger 0 (also mouse button 0); other buttons ignored
//   touch       each SDL finger becomes the lowest free finger 1, 2, ...
//   keys        Escape is the back key; letters, digits, F1..F12 (F8 excepted),
//               arrows, Space, Return, Backspace, Tab, Delete go to the key feed,
//               typed text to the text feed
//   F8          raises the low-memory notice
//   arrows      also tilt the acceleration reading (KeyTilt)
// Positions go through the letterbox into picture pixels (origin bottom left).
// A press that starts in a bar is ignored; a finger already down that moves
// into a bar is held at the picture's edge. Moves of one finger within a frame
// are merged into the last, since the engine takes one event per finger per frame.

#include "engine/platform/KeyTilt.h"
#include "engine/platform/Letterbox.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace eng {

class WindowInput {
public:
    // The mapping from window points to picture pixels (after a resize, say).
    void SetView(const Letterbox& v) { view = v; }
    const Letterbox& View() const { return view; }

    // One SDL event; events that are not input are ignored.
    void Handle(const SDL_Event& e);
    // Lifts every finger still down where it was last and lets go of the arrows
    // (the window lost focus, so their release events will not come).
    void ReleaseAll();
    // Hands the frame's finger events to the feed and moves the tilt by dt seconds.
    void EndOfEvents(double dt);

    // Engine finger of an SDL touch finger, -1 when it is not down.
    int FingerOf(int64_t sdlFinger) const;
    bool MouseDown() const { return mouseDown; }

private:
    enum class Kind { Down, Move, Up };
    struct Pending {
        Kind kind;
        int finger;
        Vector2 pos;
    };
    struct TouchFinger {
        int64_t sdlFinger;
        int finger;
        Vector2 last;
    };

    void Queue(Kind kind, int finger, Vector2 pos);
    void Key(int sdlKey, bool down, bool repeat);
    int FreeFinger() const;

    Letterbox view;
    bool mouseDown = false;
    Vector2 mouseLast{0};
    std::vector<TouchFinger> touches;
    std::vector<Pending> pending;
    KeyTilt tilt;
};

} // namespace eng
