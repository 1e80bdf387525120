/*
 * Opens the game's SDL window with its renderer and turns SDL's event queue into the engine's
 * events, one batch per `Poll`. Keys, text, wheel and window changes go straight into the batch,
 * while the left mouse button and motion pass through `_touches`, which gives back at most one
 * touch a poll. `WaitForEvent` therefore asks `_touches` before it sleeps. A resize is answered
 * with another resize that restores the screen's proportions. Clipboard access is here too.
 */
#include "platform/desktop/SdlWindow.h"

#include "platform/desktop/DeviceShape.h"
#include "platform/desktop/OpeningSize.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

namespace platform::desktop
{

namespace
{

/// The opening size on the first display's usable area.
glm::ivec2 OpeningSizeOnDisplay(glm::ivec2 screen)
{
    // Kept if SDL cannot report the display; the video subsystem must be up by now for it to
    // answer.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    return OpeningSize(screen, {usable.w, usable.h});
}

// Null only when both the accelerated and the software renderer fail; the constructor then throws.
SDL_Renderer* OpenRenderer(SDL_Window* window)
{
    if (auto* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

glm::vec2 Position(float x, float y)
{
    return {x, y};
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, glm::ivec2 screenSize, const QuitSignals& quitSignals)
    : _screenSize(screenSize), _quitSignals(quitSignals)
{
    // The hints come before the calls they affect: SDL decides on its signal handlers when it
    // starts up.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");       // the signals are looked for in `Poll`
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the click that focuses the window is a touch too
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    const auto size = OpeningSizeOnDisplay(screenSize);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    auto* renderer = _window ? OpenRenderer(_window) : nullptr;
    if (!renderer)
        throw std::runtime_error(SDL_GetError());
    // No output surface is passed, so even the software fallback leaves all blending to SDL.
    _renderer = std::make_unique<SdlRenderer>(renderer, screenSize);
    SDL_SetWindowMinimumSize(_window, screenSize.x / 8, screenSize.y / 8);
}

SdlWindow::~SdlWindow()
{
    // The renderer goes before the window it draws to, and the video subsystem last, since both
    // depend on it.
    _renderer.reset();
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::PlatformEvents SdlWindow::Poll()
{
    engine::PlatformEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, events);
    // Or-ed in, so that a quit already read from the queue is not lost.
    events.quit |= _quitSignals.Arrived();
    if (auto touch = _touches.NextFrame())
        events.input.touches.push_back(*touch);
    return events;
}

// False means touches are still queued and the caller should poll without sleeping. True says
// nothing about an event having come: a timeout or a `longest` of zero gives it too.
bool SdlWindow::WaitForEvent(std::chrono::milliseconds longest)
{
    if (!_touches.Empty())
        return false;
    if (longest.count() > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count())); // looks, and leaves the event queued
    return true;
}

void SdlWindow::Handle(const SDL_Event& event, engine::PlatformEvents& events)
{
    switch (event.type)
    {
    case SDL_QUIT: events.quit = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event, events); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        _renderer->RedrawAll(); // the kept picture went with them
        // `RedrawAll` only marks the next frame, so a frame has to be asked for as well.
        events.redraw = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event, events); break;
    case SDL_TEXTINPUT: events.input.typedText += event.text.text; break;
    // Summed, because one poll may read several wheel events, each possibly a fraction of a notch.
    case SDL_MOUSEWHEEL: events.input.wheel += event.wheel.preciseY; break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            _touches.Press(Position(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _touches.Release(Position(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        _touches.Move(Position(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    default: break;
    }
}

void SdlWindow::HandleWindow(const SDL_Event& event, engine::PlatformEvents& events)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: events.paused = true; break;
    case SDL_WINDOWEVENT_RESTORED: events.paused = false; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        KeepShape();
        events.redraw = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: events.redraw = true; break;
    case SDL_WINDOWEVENT_CLOSE: events.quit = true; break;
    default: break;
    }
}

// Back counts on release, backspace and enter on press, so a held key's repeats count again in
// later polls. With `|=`, a press and release read in the same poll still leave the flag set.
void SdlWindow::HandleKey(const SDL_Event& event, engine::PlatformEvents& events)
{
    const bool up = event.type == SDL_KEYUP;
    switch (event.key.keysym.sym)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: events.input.backReleased |= up; break;
    case SDLK_BACKSPACE: events.input.backspace |= !up; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: events.input.enter |= !up; break;
    default: break;
    }
}

/// After a resize the window takes the screen's shape again, keeping the height the user chose.
void SdlWindow::KeepShape()
{
    if (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))
        return; // the renderer letterboxes instead
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // For a 400 by 800 screen, a window 500 wide and 600 high becomes 600 * 400 / 800 = 300 wide.
    const int shaped = static_cast<int>(std::lround(static_cast<double>(height) * _screenSize.x / _screenSize.y));
    // Setting the size raises another size event that leads back here; the width then matches and
    // the exchange ends. The pixel of slack keeps rounding from restarting it.
    if (std::abs(shaped - width) > 1)
        SDL_SetWindowSize(_window, shaped, height);
}

engine::PixelRect SdlWindow::SafeArea() const
{
    return SafeAreaOf(_screenSize);
}

std::string SdlWindow::Text() const
{
    char* text = SDL_GetClipboardText();
    // Copied before SDL's buffer is freed; a null result becomes an empty string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SdlWindow::SetText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

} // namespace platform::desktop
