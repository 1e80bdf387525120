#include "app/WindowedGame.h"

#include "app/DesktopServices.h"
#include "engine/core/Engine.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/desktop/ConsoleLogSink.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemLanguage.h"
#include "shell/startup/ProjectInstaller.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace app
{

namespace
{

using platform::desktop::SdlWindow;

std::unique_ptr<SdlWindow> OpenWindow(glm::ivec2 screen, const platform::desktop::QuitSignals& quitSignals)
{
    try
    {
        return std::make_unique<SdlWindow>("Quorendil", screen, quitSignals);
    }
    catch (const std::runtime_error& error)
    {
        fmt::print(stderr,
                   "quorendil: no display to open a window on ({}); start it from a desktop session, "
                   "or under Xvfb with xvfb-run\n",
                   error.what());
        return nullptr;
    }
}

/// Keeps to the frame rate the game asks for. Once the picture has stood still for a few frames, with nothing
/// moving, waiting or out, the frames come ten times a second, and at once when input comes: a still table runs
/// some thirteen frames a second instead of sixty, and a press is still answered in the frame it arrives in.
class Pace
{
public:
    using Clock = std::chrono::steady_clock;

    /// `atRest`: whether the game has nothing moving, waiting or out.
    void After(bool drew, bool atRest, int frameRate, SdlWindow& window, Clock::time_point frameStart)
    {
        if (drew)
            _lastDrawn = frameStart;
        const bool still = atRest && frameStart - _lastDrawn > StillAfter;
        if (still && window.WaitForEvent(std::chrono::duration_cast<std::chrono::milliseconds>(
                         StillPeriod - (Clock::now() - frameStart))))
            return;
        const auto period = std::chrono::duration<double>(1.0 / std::max(1, frameRate));
        const auto rest = period - (Clock::now() - frameStart);
        if (rest > std::chrono::milliseconds(1))
            std::this_thread::sleep_for(rest);
    }

private:
    static constexpr auto StillAfter = std::chrono::milliseconds(50);
    static constexpr auto StillPeriod = std::chrono::milliseconds(100);

    Clock::time_point _lastDrawn = Clock::now();
};

/// Screen pixels per layout unit of the table, at the window's real pixels, so pictures are reduced to it once.
float Density(SdlWindow& window, glm::ivec2 screen)
{
    const auto output = window.Renderer().OutputPixels();
    const float pixelsPerScreenPixel = std::min(static_cast<float>(output.x) / static_cast<float>(screen.x),
                                                static_cast<float>(output.y) / static_cast<float>(screen.y));
    return static_cast<float>(screen.x) / 1125 * pixelsPerScreenPixel;
}

} // namespace

int RunWindowedGame(const Startup& startup, const platform::desktop::QuitSignals& quitSignals)
{
    const auto& options = startup.options;
    auto window = OpenWindow(options.screen, quitSignals);
    if (!window)
        return 1;
    platform::desktop::ConsoleLogSink sink(DebugLogWanted() ? engine::LogLevel::Debug : engine::LogLevel::Info);
    engine::Log log(sink);
    DesktopServices desktop(options.dataDir, startup.assets, startup.config, log, true);
    platform::desktop::SystemClock clock;
    engine::EngineServices services{*window,
                                    window->Renderer(),
                                    desktop.text,
                                    clock,
                                    desktop.preferences,
                                    desktop.files,
                                    desktop.http,
                                    desktop.reachability,
                                    desktop.audio,
                                    desktop.vibration,
                                    desktop.notifications,
                                    desktop.java,
                                    *window,
                                    *window,
                                    platform::desktop::SystemLanguage()};
    engine::Engine engine(services, log, startup.assets);
    engine.GetPictures().SetDensity(Density(*window, options.screen));
    desktop.HostPlugIn(startup.config, engine.GetTasks(), log, [&log](const std::string& url) {
        if (!platform::desktop::BrowserOpener().Open(url))
            log.Warning("a page was not opened: the address is not a plain web page, or there is no browser");
    });
    // The bridge library's own lines go to the process console.
    shell::ProjectInstaller installer(engine, [](std::string_view line) { fmt::print("{}\n", line); });
    // it goes before the engine, after the engine has shut down
    installer.Start();
    Pace pace;
    while (engine.Running())
    {
        const auto frameStart = Pace::Clock::now();
        const bool drew = engine.Frame();
        pace.After(drew, installer.AtRest(), engine.App().TargetFrameRate(), *window, frameStart);
    }
    return 0;
}

} // namespace app
