#include "app/Monkey.h"

#include "app/GameRun.h"
#include "app/MonkeyChecks.h"
#include "app/NodeQuery.h"
#include "engine/scene/Node.h"
#include "game/controller/GameController.h"
#include "game/deals/DealString.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/ProjectInstaller.h"
#include "shell/table/GameTable.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace app
{

namespace
{

/// The share of events after which the monkey waits for rest; after the others it goes on within frames.
constexpr double RestShare = 0.5;
/// One frame in this many reaches the renderer.
constexpr int DrawnFrames = 300;

} // namespace

// NOLINTBEGIN(cert-err58-cpp): a constant table of plain values and member pointers
const std::array<Monkey::Action, 21> Monkey::Actions{{
    {"move", 120, 0, &Monkey::Move},
    {"draw", 2, 0, &Monkey::Draw},
    {"tapCard", 2, 0, &Monkey::TapCard},
    {"hint", 2, 0, &Monkey::Hint},
    {"undo", 1, 0, &Monkey::Undo},
    {"continue", 0, 40, &Monkey::Continue},
    {"tapControl", 1, 32, &Monkey::TapControl},
    {"tapAnywhere", 1, 5, &Monkey::TapAnywhere},
    {"dragAnywhere", 1, 3, &Monkey::DragAnywhere},
    {"back", 1, 5, &Monkey::Back},
    {"focus", 1, 2, &Monkey::Focus},
    {"pause", 1, 2, &Monkey::Pause},
    {"restart", 1, 1, &Monkey::Restart},
    {"wait", 2, 4, &Monkey::Wait},
    {"settings", 1, 4, &Monkey::Settings},
    {"customize", 1, 5, &Monkey::Customize},
    {"tutorial", 0, 2, &Monkey::Tutorial},
    {"calendar", 0, 8, &Monkey::Calendar},
    {"plugInRequest", 1, 2, &Monkey::PlugInRequest},
    {"remoteUpdate", 1, 2, &Monkey::RemoteUpdate},
    {"plugInAnswers", 0, 1, &Monkey::PlugInAnswers},
}};
// NOLINTEND(cert-err58-cpp)

Monkey::Monkey(GameRun& run, std::uint64_t seed)
    : _run(run), _seed(seed), _random(seed), _ownAnswers(run.PlugInAnswers())
{
}

/// Starts the game afresh, so that the seed alone decides the play, deals included.
nlohmann::ordered_json Monkey::Play(std::int64_t count)
{
    _run.Errors().Forget();
    Restart();
    auto report = Events(count);
    Game().DrawEvery(0);
    _run.PlugInAnswers() = _ownAnswers;
    return report;
}

nlohmann::ordered_json Monkey::Events(std::int64_t count)
{
    for (std::int64_t event = 1; event <= count; ++event)
    {
        const auto& action = Choose();
        _tally.Event(action.name);
        (this->*action.act)();
        auto wrong = AfterEvent();
        if (!wrong)
            wrong = Check();
        if (wrong)
        {
            auto report = _tally.Report();
            report["ok"] = false;
            report["error"] = fmt::format("monkey {}, event {} ({}): {}", _seed, event, action.name, *wrong);
            return report;
        }
    }
    auto report = _tally.Report();
    report["ok"] = true;
    return report;
}

const Monkey::Action& Monkey::Choose()
{
    const bool onTable = OnTable();
    auto weight = [onTable](const Action& action) { return onTable ? action.onTable : action.elsewhere; };
    const int total = std::accumulate(Actions.begin(), Actions.end(), 0,
                                      [&](int sum, const Action& action) { return sum + weight(action); });
    int pick = Between(0, total - 1);
    for (const auto& action : Actions)
    {
        pick -= weight(action);
        if (pick < 0)
            return action;
    }
    return Actions.back();
}

/// Some events wait for rest, the others leave the game within a few frames, often in mid-animation. Answers
/// what is wrong when the game does not come to rest.
std::optional<std::string> Monkey::AfterEvent()
{
    if (!Chance(RestShare))
    {
        Game().RunFrames(Between(0, 20));
        return std::nullopt;
    }
    if (Game().Settle(RestLimit))
        return std::nullopt;
    const auto unrest = Game().Unrest();
    return fmt::format("no rest after {} s of frame time: {}", RestLimit,
                       unrest.empty() ? "the picture changes every frame" : unrest);
}

std::optional<std::string> Monkey::Check()
{
    auto& game = Game();
    if (!game.GetEngine().Running())
        return "the game has quit";
    auto wrong = MonkeyChecks::AfterEvent(game, _run.Errors());
    if (!wrong && game.AtRest())
        wrong = MonkeyChecks::AtRest(game);
    _tally.Screens(game.State());
    if (const auto table = Table())
    {
        std::size_t home = 0;
        for (const auto& pile : table->foundations)
            home += pile.size();
        _tally.Game(game.Shell().Game().Table()->Controller().CurrentGame(), home == game::DealString::DeckSize);
    }
    return wrong;
}

DrivenGame& Monkey::Game()
{
    return _run.Game();
}

/// A game is being played: the game view shows its table and no window is open.
bool Monkey::OnTable()
{
    auto& scene = Game().Shell().Game();
    const auto* view = scene.Views() ? scene.Views()->ActiveView() : nullptr;
    return scene.Table() && scene.Table()->Controller().CurrentGame() && view &&
           view->GetViewType() == foundation::ViewType::Game && scene.Windows() &&
           scene.Windows()->OpenWindows().empty();
}

std::optional<game::TableSnapshot> Monkey::Table()
{
    const auto* table = Game().Shell().Game().Table();
    if (!table || !table->Controller().CurrentGame())
        return std::nullopt;
    return table->Controller().Snapshot();
}

void Monkey::Restart()
{
    _run.Restart(_random()).DrawEvery(DrawnFrames);
    _drawsWithoutMove = 0;
    Game().Settle(RestLimit);
}

/// Taps one of the visible controls whose names start so; false when none shows.
bool Monkey::TapAnyNode(std::string_view prefix)
{
    std::vector<std::string> names;
    for (const auto& node : Game().Nodes().Nodes())
        if (node["touchable"].get<bool>() && node["name"].get<std::string>().starts_with(prefix))
            names.push_back(node["name"].get<std::string>());
    return !names.empty() && TapNode(names[static_cast<std::size_t>(Between(0, static_cast<int>(names.size()) - 1))]);
}

bool Monkey::WindowOpen(std::string_view name)
{
    const auto* windows = Game().Shell().Game().Windows();
    return windows && std::ranges::any_of(windows->OpenWindows(),
                                          [name](const auto* window) { return window->GetNode().Name() == name; });
}

/// Taps the topmost visible node of that name; false when none shows.
bool Monkey::TapNode(std::string_view name)
{
    const auto query = Game().Nodes();
    const auto* node = query.Find(name);
    if (!node)
        return false;
    const auto rect = query.ScreenRect(*node);
    Game().Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    return true;
}

glm::vec2 Monkey::AnyPoint()
{
    const auto size = Game().Screen().Size();
    return {static_cast<float>(Between(0, size.x - 1)), static_cast<float>(Between(0, size.y - 1))};
}

int Monkey::Between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(_random);
}

bool Monkey::Chance(double probability)
{
    return std::bernoulli_distribution(probability)(_random);
}

} // namespace app
