#include "app/Driver.h"

#include "app/NodeQuery.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/ProjectInstaller.h"
#include "shell/table/GameTable.h"
#include "shell/table/TableQuery.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

namespace app
{

namespace
{

constexpr double FrameSeconds = 1.0 / 60;
constexpr double SettleLimit = 60;

using Json = nlohmann::ordered_json;

Json Failure(std::string error)
{
    return {{"ok", false}, {"error", std::move(error)}};
}

Json Success()
{
    return {{"ok", true}};
}

engine::DateTime StartTime(const Options& options)
{
    return options.now.value_or(engine::DateTime::FromParts(2026, 3, 28, 9, 0, 0, engine::DateTimeKind::Utc));
}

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

std::pair<std::string, std::string_view> SplitWord(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {"", ""};
    text.remove_prefix(start);
    const auto end = text.find(' ');
    const auto rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return {std::string(text.substr(0, end)), rest};
}

std::optional<glm::vec2> Point(std::string_view text)
{
    float x = 0;
    float y = 0;
    char comma = 0;
    std::istringstream stream{std::string(text)};
    if (stream >> x >> comma >> y && comma == ',' && stream.peek() == EOF)
        return glm::vec2(x, y);
    return std::nullopt;
}

} // namespace

Driver::Driver(const Startup& startup, engine::ILogSink& sink)
    : _log(sink),
      _screen(std::make_unique<OffscreenScreen>(startup.options.screen)),
      _desktop(startup.options.dataDir, startup.assets, startup.config, _log, false),
      _clock(StartTime(startup.options))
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
    _engine->GetPictures().SetDensity(static_cast<float>(startup.options.screen.x) / 1125);
    _desktop.HostPlugIn(startup.config, _engine->GetTasks(), _log,
                        [this](const std::string& url) { _log.Info("a page to open: {}", url); });
    // Standard output carries the driver's answers, so the bridge's own lines go to the log.
    _shell = std::make_unique<shell::ProjectInstaller>(
        *_engine, [this](std::string_view line) { _log.Write(engine::LogLevel::Debug, line); });
    _shell->Start();
    RunFrame();
}

Driver::~Driver()
{
    _engine->Shutdown(); // quits in the ordinary way before the services go
    _shell.reset();
    _engine.reset();
}

void Driver::Run(std::istream& input, std::ostream& output)
{
    std::string line;
    while (_engine->Running() && std::getline(input, line))
        if (!line.empty())
            output << "= " << Execute(line).dump() << std::endl;
    _engine->Shutdown();
}

Json Driver::Execute(std::string_view line)
{
    const auto start = std::chrono::steady_clock::now();
    const auto [command, rest] = SplitWord(line);
    auto answer = _engine->Running() ? Dispatch(command, rest) : Failure("the game has quit");
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Json ordered{{"ok", answer["ok"]}, {"ms", std::round(took.count() * 100) / 100}};
    for (auto& [key, value] : answer.items())
        if (key != "ok")
            ordered[key] = value;
    return ordered;
}

Json Driver::Dispatch(const std::string& command, std::string_view rest)
{
    using Handler = Answer (Driver::*)(std::string_view);
    static const std::map<std::string, Handler, std::less<>> commands{
        {"wait", &Driver::Wait},   {"settle", &Driver::Settle}, {"tap", &Driver::Tap},     {"drag", &Driver::Drag},
        {"type", &Driver::Type},   {"back", &Driver::Back},     {"focus", &Driver::Focus}, {"pause", &Driver::Pause},
        {"nodes", &Driver::Nodes}, {"state", &Driver::State},   {"shot", &Driver::Shot},
    };
    if (const auto found = commands.find(command); found != commands.end())
        return (this->*found->second)(rest);
    if (command == "native" || command == "monkey")
        return Failure(command + " needs the game's table and bridge, which this build does not have yet");
    return Failure("unknown command \"" + command + "\"");
}

Json Driver::Type(std::string_view rest)
{
    _events.Type(std::string(rest));
    RunFrame();
    return Success();
}

Json Driver::Back(std::string_view)
{
    _events.Back();
    RunFrame();
    return Success();
}

Json Driver::Nodes(std::string_view)
{
    return {{"ok", true}, {"nodes", NodeQuery(_engine->GetScenes(), static_cast<float>(_screen->Size().y)).Nodes()}};
}

void Driver::RunFrame()
{
    const auto limit = std::chrono::duration<double>(FrameSeconds);
    const auto start = std::chrono::steady_clock::now();
    while (_engine->Busy() && std::chrono::steady_clock::now() - start < limit)
        if (!_engine->GetTasks().WaitForJobs(std::chrono::milliseconds(1)) && _engine->GetTasks().JobsOut() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // only HTTP is out
    _clock.Advance(FrameSeconds);
    _engine->Frame();
}

void Driver::RunFrames(int count)
{
    for (int i = 0; i < count && _engine->Running(); ++i)
        RunFrame();
}

Json Driver::Wait(std::string_view rest)
{
    double seconds = 0;
    std::istringstream stream{std::string(rest)};
    if (!(stream >> seconds) || seconds < 0)
        return Failure("wait takes a number of seconds");
    RunFrames(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-9)));
    return Success();
}

Json Driver::Settle(std::string_view)
{
    int quietFrames = 0;
    for (double waited = 0; waited < SettleLimit && _engine->Running(); waited += FrameSeconds)
    {
        const auto drawnBefore = _engine->FramesDrawn();
        RunFrame();
        // Endless decoration (turning rays, a pulsing mark) redraws every frame and never settles.
        const bool onlyDecoration = _engine->GetTweens().Count(true) > _engine->GetTweens().Count();
        const bool still = _shell->StartupFinished() && _shell->Input().Unlocked() &&
                           (_engine->FramesDrawn() == drawnBefore || onlyDecoration) && !_engine->Busy() &&
                           _engine->GetTweens().Count() == 0 && _engine->Services().http.Pending() == 0;
        quietFrames = still ? quietFrames + 1 : 0;
        if (quietFrames >= 2)
            return Success();
    }
    return Failure("still moving after 60 s of frame time");
}

std::optional<glm::vec2> Driver::Target(std::string_view target) const
{
    if (auto point = Point(target))
        return point;
    const NodeQuery query(_engine->GetScenes(), static_cast<float>(_screen->Size().y));
    if (const auto table = Table(query))
        if (auto point = table->Target(target))
            return point;
    const auto* node = query.Find(target);
    if (!node)
        return std::nullopt;
    const auto rect = query.ScreenRect(*node);
    return glm::vec2(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

std::optional<shell::TableQuery> Driver::Table(const NodeQuery& query) const
{
    const auto* table = _shell->Game().Table();
    if (!table)
        return std::nullopt;
    return shell::TableQuery(table->Controller(),
                             [&query](const engine::Node& node) { return query.ScreenRect(node); });
}

bool Driver::OnScreen(glm::vec2 point) const
{
    const auto size = glm::vec2(_screen->Size());
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

Json Driver::Tap(std::string_view rest)
{
    const auto target = SplitWord(rest).first;
    const auto point = Target(target);
    if (!point || !OnScreen(*point))
        return Failure("\"" + target + "\" is not on screen");
    _events.Press(*point);
    RunFrame();
    _events.Release(*point);
    RunFrame();
    return Success();
}

Json Driver::Drag(std::string_view rest)
{
    const auto [from, more] = SplitWord(rest);
    const auto to = SplitWord(more).first;
    const auto start = Target(from);
    const auto end = Target(to);
    if (!start || !OnScreen(*start))
        return Failure("\"" + from + "\" is not on screen");
    if (!end || !OnScreen(*end))
        return Failure("\"" + to + "\" is not on screen");
    constexpr int steps = 12;
    _events.Press(*start);
    RunFrame();
    for (int i = 1; i <= steps; ++i)
    {
        _events.Move(glm::mix(*start, *end, static_cast<float>(i) / steps));
        RunFrame();
    }
    _events.Release(*end);
    RunFrame();
    return Success();
}

Json Driver::Focus(std::string_view rest)
{
    return Switch(rest, "focus", [this](bool on) { _events.Focus(on); });
}

Json Driver::Pause(std::string_view rest)
{
    return Switch(rest, "pause", [this](bool on) { _events.Pause(on); });
}

Json Driver::Switch(std::string_view rest, const std::string& command, const std::function<void(bool)>& turn)
{
    const auto word = SplitWord(rest).first;
    if (word != "on" && word != "off")
        return Failure(command + " takes on or off");
    turn(word == "on");
    RunFrame();
    return Success();
}

Json Driver::Shot(std::string_view rest)
{
    const auto file = SplitWord(rest).first;
    if (file.empty())
        return Failure("shot takes a file name");
    if (!_screen->Save(file))
        return Failure("cannot write " + file);
    return Success();
}

Json Driver::State(std::string_view)
{
    auto& game = _shell->Game();
    const auto* view = game.Views() ? game.Views()->ActiveView() : nullptr;
    auto windows = Json::array();
    if (game.Windows())
        for (const auto* window : game.Windows()->OpenWindows())
            windows.push_back(window->GetNode().Name());
    const NodeQuery query(_engine->GetScenes(), static_cast<float>(_screen->Size().y));
    const auto tableQuery = Table(query);
    return {{"ok", true},
            {"view", view ? Json(ViewName(view->GetViewType())) : Json(nullptr)},
            {"windows", windows},
            {"overlay", nullptr},
            {"locked", !_shell->Input().Unlocked()},
            {"game", tableQuery ? tableQuery->Game() : Json(nullptr)},
            {"piles", tableQuery ? tableQuery->Piles() : Json::object()},
            {"hint", nullptr}};
}

} // namespace app
