/*
 * Builds the engine and the shell on desktop services and an offscreen screen, then turns them by
 * hand, one frame at a time. Touches are posted as events and take effect through the frames run
 * after them, and a settle is a run of frames that ends once the shell reports rest and the
 * picture stops changing. The queries read the live scene when asked and keep nothing between
 * calls. The engine must be running for frames to go on, and the shell is torn down before the
 * engine it was built on.
 */
#include "app/DrivenGame.h"

#include "app/NodeQuery.h"
#include "engine/scene/Node.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/ProjectInstaller.h"
#include "shell/table/GameTable.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace app
{

namespace
{

using Json = nlohmann::ordered_json;

const char* ViewName(foundation::ViewType type)
{
    switch (type)
    {
    case foundation::ViewType::MainMenu: return "MainMenu";
    case foundation::ViewType::Game: return "Game";
    case foundation::ViewType::Calendar: return "Calendar";
    }
    return "MainMenu";
}

} // namespace

// The members are built in the order the header declares them, so `_log` exists before `_desktop`,
// which is given it. The clock follows a time zone only if the options name one.
DrivenGame::DrivenGame(const Startup& startup, engine::ILogSink& sink, engine::DateTime startUtc, std::uint64_t seeds)
    : _log(sink),
      _screen(std::make_unique<OffscreenScreen>(startup.options.screen)),
      _desktop(startup.options.dataDir, startup.assets, startup.config, _log, false),
      _clock(startUtc, seeds, startup.options.zone.has_value())
{
    engine::EngineServices services{_events,
                                    _screen->Renderer(),
                                    _desktop.text,
                                    _clock,
                                    _desktop.preferences,
                                    _desktop.files,
                                    _desktop.http,
                                    _desktop.reachability,
                                    _desktop.audio,
                                    _desktop.vibration,
                                    _desktop.notifications,
                                    _desktop.java,
                                    *_screen,
                                    *_screen};
    _engine = std::make_unique<engine::Engine>(services, _log, startup.assets);
    // Picture density is relative to a screen 1125 pixels wide: that width gives 1, and 750 gives
    // about 0.67.
    _engine->GetPictures().SetDensity(static_cast<float>(startup.options.screen.x) / 1125);
    // The factory registered here keeps a reference to `startup.config`, so `startup` has to live
    // for as long as the plug-in can still be created.
    _desktop.HostPlugIn(startup.config, _engine->GetTasks(), _log,
                        [this](const std::string& url) { _log.Info("a page to open: {}", url); });
    // Standard output carries the driver's answers, so the bridge's own lines go to the log.
    _shell = std::make_unique<shell::ProjectInstaller>(
        *_engine, [this](std::string_view line) { _log.Write(engine::LogLevel::Debug, line); });
    _shell->Start();
    RunFrame();
}

DrivenGame::~DrivenGame()
{
    _engine->Shutdown(); // quits in the ordinary way before the services go
    _shell.reset();
    _engine.reset();
}

void DrivenGame::RunFrame()
{
    const auto limit = std::chrono::duration<double>(FrameSeconds);
    const auto start = std::chrono::steady_clock::now();
    // Real waiting is capped at one frame's length, so a slow job delays a frame by about 1/60 s
    // and the game then runs on without its result. Without the sleep, this loop would spin while
    // no worker job is out to wait for.
    while (_engine->Busy() && std::chrono::steady_clock::now() - start < limit)
        if (!_engine->GetTasks().WaitForJobs(std::chrono::milliseconds(1)) && _engine->GetTasks().JobsOut() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // only HTTP is out
    _lastWait = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    _clock.Advance(FrameSeconds);
    // The order of the tests matters: `_frames` goes up only outside a settle and while drawing is
    // on. With `_drawEvery` at 3, the third, sixth and ninth counted frames draw, however many
    // settling frames lie between them.
    _engine->SetDrawing(!_settling && _drawEvery > 0 && ++_frames % _drawEvery == 0);
    _engine->Frame();
}

void DrivenGame::DrawEvery(int frames)
{
    _drawEvery = std::max(frames, 0);
}

void DrivenGame::RunFrames(int count)
{
    for (int i = 0; i < count && _engine->Running(); ++i)
        RunFrame();
}

bool DrivenGame::Settle(double limit)
{
    // Nobody looks at the frames in between, and drawing them offscreen is most of a settle's cost.
    _settling = true;
    // `_settling` is cleared again before the result is returned, so the frames after a settle
    // follow `DrawEvery` once more, whether or not the game came to rest.
    const bool settled = RunUntilStill(limit);
    _settling = false;
    return settled;
}

bool DrivenGame::RunUntilStill(double limit)
{
    int quietFrames = 0;
    // The limit counts frame time, not real time: 60 allows about 3600 frames, however long they
    // take to run. A limit of 0 runs none and answers false.
    for (double waited = 0; waited < limit && _engine->Running(); waited += FrameSeconds)
    {
        const auto versionBefore = _engine->GetScenes().VisualVersion();
        RunFrame();
        // Endless decoration (turning rays, a pulsing mark) changes the picture every frame and never settles.
        const bool onlyDecoration = _engine->GetTweens().Count(true) > _engine->GetTweens().Count();
        // A changed picture is excused while some tweens are counted only with the flag set, but
        // `AtRest` must hold as well, so decoration alone can't hide a game that is still busy.
        const bool still = AtRest() && (_engine->GetScenes().VisualVersion() == versionBefore || onlyDecoration);
        // One busy frame starts the count again, so two quiet frames with a busy one between them
        // are not enough.
        quietFrames = still ? quietFrames + 1 : 0;
        if (quietFrames >= 2)
            return true;
    }
    return false;
}

bool DrivenGame::AtRest() const
{
    return _shell->AtRest();
}

// The causes are probed here one by one, apart from the shell's own `AtRest`, so a new condition
// there is named here only if it gets a line too. The texts are built even when their condition
// does not hold.
std::string DrivenGame::Unrest() const
{
    std::vector<std::string> causes;
    auto add = [&](bool holds, std::string what) {
        if (holds)
            causes.push_back(std::move(what));
    };
    add(!_shell->StartupFinished(), "start-up not over");
    add(!_shell->Input().Unlocked(), "input locked");
    add(_engine->GetTasks().JobsOut() > 0, fmt::format("{} worker jobs out", _engine->GetTasks().JobsOut()));
    add(_engine->Services().http.Pending() > 0, fmt::format("{} HTTP requests", _engine->Services().http.Pending()));
    add(_engine->Files().Pending(), "file writes pending");
    add(_engine->GetTweens().Count() > 0 && _engine->Time().delta <= 0, "the frame time stands still");
    add(_engine->GetTweens().Count() > 0, fmt::format("tweens {}", fmt::join(_engine->GetTweens().Describe(), ", ")));
    add(_engine->GetTasks().Waiting() > 0, fmt::format("{} tasks waiting", _engine->GetTasks().Waiting()));
    return fmt::format("{}", fmt::join(causes, ", "));
}

void DrivenGame::Tap(glm::vec2 point)
{
    _events.Press(point);
    RunFrame();
    _events.Release(point);
    RunFrame();
}

void DrivenGame::Drag(glm::vec2 from, glm::vec2 to)
{
    constexpr int steps = 12;
    _events.Press(from);
    RunFrame();
    for (int i = 1; i <= steps; ++i)
    {
        // The cast keeps the division from being a whole-number one, which would leave every move
        // but the last at `from`. Step 6 is halfway, and step 12 lands on `to`, where the release
        // follows.
        _events.Move(glm::mix(from, to, static_cast<float>(i) / steps));
        RunFrame();
    }
    _events.Release(to);
    RunFrame();
}

std::optional<glm::vec2> DrivenGame::Target(std::string_view target) const
{
    const auto query = Nodes();
    // The table is asked first, so a name that it knows wins over a node of the same name. A node
    // answers with the centre of its rectangle: x 100 and width 50 give 125.
    if (const auto table = Table(query))
        if (auto point = table->Target(target))
            return point;
    const auto* node = query.Find(target);
    if (!node)
        return std::nullopt;
    const auto rect = query.ScreenRect(*node);
    return glm::vec2(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

bool DrivenGame::OnScreen(glm::vec2 point) const
{
    const auto size = glm::vec2(_screen->Size());
    // The right and bottom edges are outside: on a screen 1125 wide, x 1124.5 is on it and 1125 is
    // not.
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

NodeQuery DrivenGame::Nodes() const
{
    return {_engine->GetScenes(), static_cast<float>(_screen->Size().y)};
}

std::optional<shell::TableQuery> DrivenGame::Table(const NodeQuery& query) const
{
    const auto* table = _shell->Game().Table();
    if (!table)
        return std::nullopt;
    // The lambda holds `query` by reference, so the returned object must not outlive the
    // `NodeQuery` it was made with. Callers here keep both as locals, the query first.
    return shell::TableQuery(table->Controller(), table->Boosters().Display(),
                             [&query](const engine::Node& node) { return query.ScreenRect(node); });
}

Json DrivenGame::State() const
{
    auto& game = _shell->Game();
    const auto* view = game.Views() ? game.Views()->ActiveView() : nullptr;
    const auto overlay = _shell->Ads().ActiveOverlay();
    auto windows = Json::array();
    // Views, windows and the table may each be absent, so their keys stay in the answer with null,
    // an empty array or an empty object and a script can rely on finding them.
    if (game.Windows())
        for (const auto* window : game.Windows()->OpenWindows())
            windows.push_back(window->GetNode().Name());
    const auto query = Nodes();
    const auto table = Table(query);
    return {{"ok", true},
            {"view", view ? Json(ViewName(view->GetViewType())) : Json(nullptr)},
            {"windows", windows},
            {"overlay", overlay ? Json(*overlay) : Json(nullptr)},
            {"locked", !_shell->Input().Unlocked()},
            {"game", table ? table->Game() : Json(nullptr)},
            {"piles", table ? table->Piles() : Json::object()},
            {"hint", table ? table->Hint() : Json(nullptr)}};
}

} // namespace app
