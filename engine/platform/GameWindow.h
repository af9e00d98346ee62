#pragma once
// The game's window (SDL2): portrait, titled, resizable, showing each frame's
// picture scaled to fit with black bars, and turning its events into the
// engine's input (see WindowInput for the mapping), focus changes
// (Application::SetFocused) and the close request. Main thread only; at most
// one window at a time in practice.
//
// Screen facts: Screen's size stays the picture (design) size; Screen::SetDpi is
// set to the display's DPI divided by the picture's scale in the window, so
// distances in screen pixels keep their physical size.

#include "engine/core/Result.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/WindowInput.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class Bitmap;

struct WindowSettings {
    std::string title = "Gloam Kite";
    int width = 540, height = 960;            // window size, screen points
    int pictureWidth = 1080, pictureHeight = 1920;
};

class GameWindow {
public:
    // Opens the window and its renderer; fails with SDL's reason when there is no
    // video device (no display, no driver).
    [[nodiscard]] static Result<std::unique_ptr<GameWindow>> Open(const WindowSettings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The empty frame shown while no picture is rendered.
    static constexpr uint8_t kEmptyGrey = 40;

    // Reads every waiting event, feeds the frame's input and moves the key tilt by
    // dt seconds. False once the window was closed.
    bool PumpEvents(double dt);
    // Draws the picture (null or empty: the dark grey frame) fitted into the window
    // and shows it. readBack, when given, receives the window's pixels as drawn
    // (renderer output size, top row first).
    void Present(const Bitmap* picture, Bitmap* readBack = nullptr);

    // Mapping of window points to picture pixels, as used for input.
    const Letterbox& View() const { return input.View(); }
    const WindowInput& Events() const { return input; }
    uint32_t WindowId() const;
    std::string RendererName() const;

private:
    GameWindow() = default;
    void UpdateView();

    WindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    float displayDpi = 0;
    bool videoInitialised = false;
    WindowInput input;
};

} // namespace eng
