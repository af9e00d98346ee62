/*
 * Owns the SDL window, its renderer and one reusable texture. Open creates the window and
 * renderer, after which the caller alternates PumpEvents, which feeds input, focus and closing,
 * with Present, which draws a picture. The picture size in the settings is fitted twice: to the
 * window's points for input in UpdateView, and to the renderer's output pixels for drawing in
 * Present.
 */
#include "engine/platform/GameWindow.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <cmath>

namespace eng {
namespace {

// The last SDL user frees what SDL keeps besides its subsystems (D-Bus link, hints).
void QuitSdlWhenUnused() {
    // SDL_WasInit(0) returns a mask of the initialised subsystems, so zero means that audio is not
    // in use either.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

} // namespace

Result<std::unique_ptr<GameWindow>> GameWindow::Open(const WindowSettings& s) {
    using R = Result<std::unique_ptr<GameWindow>>;
    // The mouse is finger 0 and touches are fingers 1..: neither should pretend to be the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it must be set before Present makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The reason is copied before the cleanup, which may overwrite SDL's error buffer.
        std::string why = std::string("SDL video: ") + SDL_GetError();
        QuitSdlWhenUnused();
        return R::Fail(why);
    }

    std::unique_ptr<GameWindow> w(new GameWindow());
    // Set right after the init succeeds, so that on a failing return below the destructor releases
    // video along with whatever was created.
    w->videoInitialised = true;
    w->settings = s;
    w->window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window) return R::Fail(std::string("SDL window: ") + SDL_GetError());
    // Pacing is ours (the real clock at the target rate), so no vertical sync.
    w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the window still works through SDL's software one.
    if (!w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer) return R::Fail(std::string("SDL renderer: ") + SDL_GetError());

    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(w->window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && std::isfinite(ddpi) && ddpi > 0)
        w->displayDpi = ddpi;
    SDL_StartTextInput();
    w->UpdateView();
    return R::Ok(std::move(w));
}

GameWindow::~GameWindow() {
    // The order matters: destroying a renderer also frees its textures, so the texture handle
    // would be stale afterwards.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // Only video: the sound device (SdlAudioOutput) may still be playing.
    if (videoInitialised) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        QuitSdlWhenUnused();
    }
}

uint32_t GameWindow::WindowId() const { return SDL_GetWindowID(window); }

std::string GameWindow::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "?";
}

void GameWindow::UpdateView() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Uses window points rather than output pixels, because SDL reports mouse positions in points.
    Letterbox view = Letterbox::Fit(settings.pictureWidth, settings.pictureHeight, w, h);
    input.SetView(view);
    if (displayDpi > 0 && view.scale > 0) Screen::SetDpi(displayDpi * view.scale);
}

bool GameWindow::PumpEvents(double dt) {
    // A close request only clears this flag. The loop still drains the queue, and EndOfEvents runs
    // on the last call too.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            open = false;
        } else if (e.type == SDL_WINDOWEVENT) {
            // Events of another SDL window must not close this one or change its focus.
            if (e.window.windowID != WindowId()) continue;
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: open = false; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateView(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Releases will not reach us while another window has the focus.
                input.ReleaseAll();
                Application::SetFocused(false);
                break;
            default: break;
            }
        } else {
            input.Handle(e);
        }
    }
    input.EndOfEvents(dt);
    return open;
}

void GameWindow::Present(const Bitmap* picture, Bitmap* readBack) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // In output pixels, which differ from window points on a high-density display.
    Letterbox fit = Letterbox::Fit(settings.pictureWidth, settings.pictureHeight, ow, oh);
    SDL_Rect dst{(int)std::lround(fit.x), (int)std::lround(fit.y), (int)std::lround(fit.width),
                 (int)std::lround(fit.height)};

    // Clearing to black paints the bars, since everything drawn afterwards stays inside dst.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    bool drawn = false;
    if (picture && !picture->Empty() && fit.scale > 0) {
        // The texture is kept while the picture's size stays the same. If creation fails it
        // remains null, so the next Present tries again.
        if (!texture || textureWidth != picture->Width() || textureHeight != picture->Height()) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture->Width(),
                                        picture->Height());
            textureWidth = texture ? picture->Width() : 0;
            textureHeight = texture ? picture->Height() : 0;
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // the frame is opaque
            else Log::Warning(std::string("Window: cannot make the picture texture: ") + SDL_GetError());
        }
        // The pitch is four bytes per pixel, so the rows must be packed without padding.
        if (texture && SDL_UpdateTexture(texture, nullptr, picture->Data(), picture->Width() * 4) == 0)
            drawn = SDL_RenderCopy(renderer, texture, nullptr, &dst) == 0;
    }
    // Reached without a picture, but also when creating, uploading or copying the texture failed,
    // so the player sees the grey frame rather than a black window.
    if (!drawn) {
        SDL_SetRenderDrawColor(renderer, kEmptyGrey, kEmptyGrey, kEmptyGrey, 255);
        SDL_RenderFillRect(renderer, &dst);
    }
    // Must come before SDL_RenderPresent, after which the back buffer's contents are undefined.
    if (readBack) {
        readBack->Resize(ow, oh);
        if (ow > 0 && oh > 0 &&
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, readBack->Data(), ow * 4) != 0)
            Log::Warning(std::string("Window: cannot read the window's pixels: ") + SDL_GetError());
    }
    SDL_RenderPresent(renderer);
}

} // namespace eng
