#pragma once

#include "engine/services/IClipboard.h"
#include "engine/services/IEventSource.h"
#include "engine/services/IScreen.h"
#include "platform/desktop/TouchQueue.h"

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform::desktop
{

class QuitSignals;
class SdlRenderer;

/// The game's window: a virtual device screen opening at nine tenths of the desktop, resizable, keeping
/// its shape. The mouse is the touch, Escape the back key, minimising goes to the background.
class SdlWindow final : public engine::IEventSource, public engine::IScreen, public engine::IClipboard
{
public:
    /// Throws `std::runtime_error` when there is no display. Opens a hardware renderer, or the software one.
    /// `quitSignals`: the system's requests to end, which close the window as the user would.
    SdlWindow(const std::string& title, glm::ivec2 screenSize, const QuitSignals& quitSignals);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SdlRenderer& Renderer() { return *_renderer; }

    [[nodiscard]] engine::PlatformEvents Poll() override;
    /// Sleeps until the system has an event for the window or `longest` has passed. While a touch is down or
    /// queued, the next frames have it to play out: false, at once.
    bool WaitForEvent(std::chrono::milliseconds longest);

    [[nodiscard]] glm::ivec2 Size() const override { return _screenSize; }
    [[nodiscard]] engine::PixelRect SafeArea() const override;
    [[nodiscard]] float Dpi() const override { return 400; } // a phone of this screen size

    [[nodiscard]] std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    void Handle(const SDL_Event& event, engine::PlatformEvents& events);
    void HandleWindow(const SDL_Event& event, engine::PlatformEvents& events);
    void HandleKey(const SDL_Event& event, engine::PlatformEvents& events);
    void KeepShape();

    glm::ivec2 _screenSize;
    const QuitSignals& _quitSignals;
    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    TouchQueue _touches;
};

} // namespace platform::desktop
