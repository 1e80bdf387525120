/*
 * Ties the engine's parts together and drives them one frame at a time. `Frame` reads the
 * platform's events, advances the shared frame time, then runs finished jobs, scene calls, due
 * waits, tweens, layout and drawing in that order. `Shutdown` runs once, from a quit event, a quit
 * request or the destructor, and saves before it tears down tasks, tweens and scenes.
 */
#include "engine/core/Engine.h"

#include "engine/services/IClock.h"
#include "engine/services/IEventSource.h"
#include "engine/services/IHttp.h"
#include "engine/services/INotifications.h"
#include "engine/services/IPreferences.h"
#include "engine/services/IScreen.h"

namespace engine
{

namespace
{

constexpr glm::vec4 ClearColor{0.05f, 0.22f, 0.13f, 1}; // the felt's own green, seen only before it is drawn

} // namespace

Engine::Engine(EngineServices services, Log& log, const std::filesystem::path& assets)
    : _services(services),
      _log(log),
      _assets(assets),
      _files(services.files, log),
      _lastMonotonic(services.clock.Monotonic()),
      _tasks(log, _time),
      _tweens(log, _time),
      _scenes(log),
      _eventSystem(_scenes),
      _pictures(services.renderer, log, assets),
      _fonts(services.text, assets / "Fonts"),
      _texts(log, assets),
      _content(_tasks, log),
      _canvasRenderer(_scenes, ClearColor)
{
    _pictures.LoadCatalogue();
    if (std::filesystem::exists(assets / "Texts"))
        _texts.SetLanguage(services.language);
    _application.FocusChanged.Subscribe([this](bool focused) { _scenes.SetFocus(focused); }).Detach();
    _application.PauseChanged.Subscribe([this](bool paused) { _scenes.SetPause(paused); }).Detach();
    // After the scene's own handlers, which save what the pause must keep: a paused app may be killed unseen.
    _application.PauseChanged
        .Subscribe([this](bool paused) {
            // Writes are finished on the way into a pause; coming out of one needs nothing.
            if (paused)
                FinishWrites();
        })
        .Detach();
}

Engine::~Engine()
{
    Shutdown();
}

bool Engine::Frame()
{
    if (_shutDown)
        return false;
    ReadPlatform();
    // A quit event shuts the engine down inside `ReadPlatform`, and the rest of the frame must not
    // run on cleared scenes.
    if (_shutDown)
        return false;
    // Comes before the tasks and tweens, which were given `_time` and measure from it.
    AdvanceTime();
    _tasks.RunFinishedJobs();
    _services.http.Poll();
    _scenes.RunFirstFrameCalls();
    _scenes.RunFrameCalls(_time);
    _tasks.ResumeDue(_time);
    _tweens.Update(_time);
    _scenes.Layout(_services.screen.Size());
    _services.notifications.Update(_services.clock.UtcNow());
    const bool drew = _drawing && DrawChanges();
    _services.preferences.Flush(_files);
    // A quit asked for during the frame waits until here, so that the frame still completes.
    if (_application.QuitRequested())
        Shutdown();
    return drew;
}

bool Engine::DrawChanges()
{
    const bool drew = _canvasRenderer.Draw(_services.renderer);
    _framesDrawn += drew ? 1 : 0;
    return drew;
}

void Engine::ReadPlatform()
{
    auto events = _services.events.Poll();
    if (events.focused)
        _application.SetFocused(*events.focused);
    if (events.paused)
        _application.SetPaused(*events.paused);
    if (events.redraw)
        _canvasRenderer.Invalidate();
    _input.SetMultiTouch(_application.MultiTouch());
    _input.BeginFrame(std::move(events.input));
    // Time has not advanced yet, so input is processed with the previous frame's time.
    _eventSystem.Process(_input, _time.unscaledTime);
    if (events.quit)
        Shutdown();
}

void Engine::AdvanceTime()
{
    const double now = _services.clock.Monotonic();
    _time = _time.Next(now - _lastMonotonic);
    _lastMonotonic = now;
}

void Engine::Shutdown()
{
    if (_shutDown)
        return;
    // Set before the handlers below run, so a nested call returns at once.
    _shutDown = true;
    _application.SetFocused(false);
    // Pausing comes before the flush, so what the pause handlers save is written too.
    _application.SetPaused(true);
    FinishWrites();
    _tasks.Shutdown();
    // A tween's callback may hold a share of something above the engine, such as a hold of the input lock,
    // which must let go while its owner is still there.
    _tweens.Clear();
    _scenes.Clear();
}

void Engine::FinishWrites()
{
    // The preferences are flushed into `_files`, so they must go before `_files` is flushed
    // itself.
    _services.preferences.Flush(_files);
    _files.Flush();
}

// Counts jobs away from the main thread, HTTP requests and file writes; frame waits and tweens do
// not make the engine busy.
bool Engine::Busy() const
{
    return _tasks.JobsOut() > 0 || _services.http.Pending() > 0 || _files.Pending();
}

} // namespace engine
