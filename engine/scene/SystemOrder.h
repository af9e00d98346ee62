#pragma once
// SystemOrder: where each engine system runs among the others. Systems run in
// this order at each of their hooks (input, fixed step, animate, render, async
// completions, frame end; see WorldSystem in World.h); the gaps leave room for
// systems to come between two existing ones.

namespace eng {

enum class SystemOrder : int {
    Timeline = -2000,     // the headless input timeline, before the input state reads it
    Input = -1000,        // finger and key state of the frame
    Gestures = -990,      // finger gestures, after the input state and before the canvas's pointer events
    Canvas = -950,        // the interface canvas: pointer events, after the input state
    Physics2D = 100,      // after the behaviours' fixed steps
    Physics3D = 101,      // ray picks against box colliders, after the 2D world
    Animation = 300,      // skeletons, after the delayed calls
    Assets = 500,         // asset store completions
    Http = 510,           // web replies
    NativeBridge = 520,   // messages back from the platform
    Rendering = 800,      // after the late steps
    Audio = 900,          // the mixer, once the frame's sounds are known
    Preferences = 1000,   // the preferences written at the end of the frame
};

} // namespace eng
