#include "app/Monkey.h"

#include "app/GameRun.h"
#include "app/MonkeyChecks.h"
#include "app/MonkeyMoves.h"
#include "app/NodeQuery.h"
#include "engine/scene/Node.h"
#include "game/controller/GameController.h"
#include "game/controller/ITutorialMode.h"
#include "game/deals/DealString.h"
#include "game/model/CardNotation.h"
#include "game/model/CardStack.h"
#include "game/model/GameInfo.h"
#include "game/model/ICardContainer.h"
#include "game/model/PlayingCard.h"
#include "game/model/SuitPile.h"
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

/// How long the monkey lets the game try to come to rest, in seconds of frame time.
constexpr double RestLimit = 60;
/// The share of moves that are any legal move rather than the most helpful one.
constexpr double AnyMoveShare = 0.15;
/// The share of events after which the monkey waits for rest; after the others it goes on within frames.
constexpr double RestShare = 0.5;
/// One frame in this many reaches the renderer.
constexpr int DrawnFrames = 300;

std::size_t CardsOn(const game::TableSnapshot& table)
{
    auto count = table.stock.size() + table.waste.size();
    for (const auto& pile : table.columns)
        count += pile.size();
    for (const auto& pile : table.foundations)
        count += pile.size();
    return count;
}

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
    return fmt::format("no rest after {} s of frame time{}", RestLimit,
                       Game().Shell().Input().Unlocked() ? "" : ", input locked");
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

/// A player's move: once the cards have come to rest, the auto-solve button, or the move a hint shows, or the
/// most helpful move, or now and then any legal one.
void Monkey::Move()
{
    Game().Settle(RestLimit);
    if (TapNode("autoSolveButton") || FollowHint())
        return;
    const auto table = Table();
    if (!table || CardsOn(*table) == 0) // not dealt yet
        return;
    if (Game().Shell().Game().Table()->Controller().TutorialMode())
        return TutorialMove(*table);
    const auto moves = MonkeyMoves::Of(*table);
    if (!moves.empty() && Chance(AnyMoveShare))
        return Perform(moves[static_cast<std::size_t>(Between(0, static_cast<int>(moves.size()) - 1))]);
    if (!moves.empty() && moves.front().worth > 0)
        return Perform(moves.front());
    Stuck(*table);
}

/// Nothing helps on the table: draw while the stock and waste still hold news, then ask for a hint once,
/// else give the deal up.
void Monkey::Stuck(const game::TableSnapshot& table)
{
    const auto cycle = static_cast<int>(table.stock.size() + table.waste.size());
    if (cycle > 0 && _drawsWithoutMove <= cycle + 1)
        return Draw();
    if (!_hintAsked)
    {
        _hintAsked = true;
        return Hint();
    }
    _drawsWithoutMove = 0;
    _hintAsked = false;
    TapNode("backToMenuButton");
}

/// The tutorial takes one move at a time, which its phantom card shows: the legal move it accepts, else a draw.
void Monkey::TutorialMove(const game::TableSnapshot& table)
{
    for (const auto& move : MonkeyMoves::Of(table))
        if (TutorialAccepts(move))
            return Perform(move);
    Draw();
}

bool Monkey::TutorialAccepts(const MonkeyMove& move)
{
    const auto& controller = Game().Shell().Game().Table()->Controller();
    auto* tutorial = controller.TutorialMode();
    game::ICardContainer* to = nullptr;
    std::vector<game::PlayingCard*> run;
    controller.Piles().ForEachPile([&](game::ICardContainer& pile) {
        const auto& cards = pile.PlayingCards();
        const auto lead = std::ranges::find_if(cards, [&](const auto* card) { return card->GetCard() == move.card; });
        if (lead != cards.end())
            run.assign(lead, cards.end());
    });
    const auto index = static_cast<std::size_t>(move.to[1] - '0');
    if (move.to[0] == 'c')
        to = controller.Piles().cardStacks.at(index);
    else
        to = controller.Piles().suitPiles.at(index);
    return tutorial && !run.empty() && tutorial->AvailableCardMove(*run.front()) && tutorial->CanAddCards(*to, run);
}

/// Plays the move that the hint shows, unless it is the one followed last, which then did not take.
bool Monkey::FollowHint()
{
    const auto query = Game().Nodes();
    const auto table = Game().Table(query);
    const auto hint = table ? table->Hint() : nullptr;
    if (!hint.is_string() || hint.get<std::string>() == _hintFollowed)
        return false;
    _hintFollowed = hint.get<std::string>();
    const auto arrow = _hintFollowed.find('>');
    if (arrow == std::string::npos) // the hint points at the stock
    {
        Draw();
        return true;
    }
    const auto from = Game().Target(_hintFollowed.substr(0, arrow));
    const auto to = Game().Target(_hintFollowed.substr(arrow + 1));
    if (!from || !to)
        return false;
    _drawsWithoutMove = 0;
    _hintAsked = false;
    Game().Drag(*from, *to);
    return true;
}

void Monkey::Perform(const MonkeyMove& move)
{
    _drawsWithoutMove = 0;
    _hintAsked = false;
    const auto card = game::CardNotation::Text(move.card);
    const auto from = Game().Target(card);
    const auto to = Game().Target(move.to);
    if (!from || !to)
        return;
    // A tap sends a card where the game thinks best, which for a lone card is mostly the foundation.
    if (move.to[0] == 'f' && Chance(0.5))
        Game().Tap(*from);
    else
        Game().Drag(*from, *to);
}

void Monkey::Draw()
{
    ++_drawsWithoutMove;
    if (const auto point = Game().Target("stock"))
        Game().Tap(*point);
}

void Monkey::TapCard()
{
    const auto table = Table();
    if (!table)
        return;
    std::vector<std::string> cards;
    auto add = [&cards](const std::vector<game::TableCard>& pile) {
        for (const auto& card : pile)
            cards.push_back(game::CardNotation::Text(card.card));
    };
    for (const auto& pile : table->columns)
        add(pile);
    for (const auto& pile : table->foundations)
        add(pile);
    add(table->waste);
    add(table->stock);
    if (cards.empty()) // not dealt yet
        return;
    if (const auto point =
            Game().Target(cards[static_cast<std::size_t>(Between(0, static_cast<int>(cards.size()) - 1))]))
        Game().Tap(*point);
}

/// A player back on the menu mostly takes up the deal they left.
void Monkey::Continue()
{
    if (!TapNode("continueButton"))
        TapControl();
}

void Monkey::TapControl()
{
    std::vector<std::string> names;
    for (const auto& node : Game().Nodes().Nodes())
        if (node["touchable"].get<bool>())
            names.push_back(node["name"].get<std::string>());
    if (!names.empty())
        TapNode(names[static_cast<std::size_t>(Between(0, static_cast<int>(names.size()) - 1))]);
}

void Monkey::TapAnywhere()
{
    Game().Tap(AnyPoint());
}

void Monkey::DragAnywhere()
{
    const auto from = AnyPoint();
    Game().Drag(from, AnyPoint());
}

/// On the main menu the back key quits the app, which the player then starts again.
void Monkey::Back()
{
    Game().Events().Back();
    Game().RunFrame();
    if (!Game().GetEngine().Running())
        Restart();
}

void Monkey::Focus()
{
    Game().Events().Focus(false);
    Game().RunFrames(Between(1, 30));
    Game().Events().Focus(true);
    Game().RunFrame();
}

void Monkey::Pause()
{
    Game().Events().Focus(false);
    Game().Events().Pause(true);
    Game().RunFrames(Between(1, 30));
    Game().Events().Pause(false);
    Game().Events().Focus(true);
    Game().RunFrame();
}

void Monkey::Restart()
{
    _run.Restart(_random()).DrawEvery(DrawnFrames);
    _drawsWithoutMove = 0;
    Game().Settle(RestLimit);
}

void Monkey::Wait()
{
    Game().RunFrames(Between(1, 120));
}

void Monkey::Hint()
{
    TapNode("hintButton");
}

void Monkey::Undo()
{
    TapNode("undoButton");
}

/// Opens the settings, or inside them flips a switch, opens a page or starts "how to play".
void Monkey::Settings()
{
    if (!WindowOpen("SettingsWindow"))
        TapNode("settingsButton");
    else
        TapControl();
}

/// Opens the customization window, or inside it turns a page or picks an item, locked ones included.
void Monkey::Customize()
{
    if (!WindowOpen("CustomizationWindow"))
        TapNode("customizationButton");
    else if (!TapAnyNode(Chance(0.3) ? "tab" : "item"))
        TapControl();
}

/// "How to play" from the settings, which starts the tutorial.
void Monkey::Tutorial()
{
    if (!TapNode("howToPlay"))
        TapNode("settingsButton");
}

/// Opens the calendar; on it turns the month by a swipe or the arrows, or picks a day and plays it.
void Monkey::Calendar()
{
    const auto state = Game().State();
    if (state["view"] != "Calendar" || !state["windows"].empty())
    {
        TapNode("dailyChallengeButton");
        return;
    }
    const auto size = glm::vec2(Game().Screen().Size());
    switch (Between(0, 5))
    {
    case 0: return Game().Drag({size.x * 0.8F, size.y * 0.45F}, {size.x * 0.1F, size.y * 0.45F});
    case 1: return Game().Drag({size.x * 0.2F, size.y * 0.45F}, {size.x * 0.9F, size.y * 0.45F});
    case 2: TapNode(Chance(0.5) ? "prevMonthButton" : "nextMonthButton"); return;
    default:
        if (TapAnyNode("day"))
            Game().Settle(RestLimit);
        TapNode("playButton");
    }
}

void Monkey::PlugInRequest()
{
    CallFromPlugIn(MonkeyPlugIn::Request(_random));
}

void Monkey::RemoteUpdate()
{
    CallFromPlugIn(MonkeyPlugIn::RemoteUpdate(_random));
}

/// From the next start on the plug-in answers the game's requests for ads otherwise, or as it was told to at
/// first.
void Monkey::PlugInAnswers()
{
    if (Chance(0.5))
        MonkeyPlugIn::VaryAdAnswers(_random, _run.PlugInAnswers());
    else
        _run.PlugInAnswers() = _ownAnswers;
    Restart();
}

/// A call of the plug-in, now and then delivered twice. The error that the game logs on refusing damaged data
/// is what it should do, not a broken check.
void Monkey::CallFromPlugIn(const MonkeyPlugIn::Call& call)
{
    const bool errorBefore = _run.Errors().First().has_value();
    for (int times = Chance(0.1) ? 2 : 1; times > 0; --times)
        Game().Shell().CallGameFromPlugIn(call.method, call.data, call.callback);
    if (call.damaged && !errorBefore)
        _run.Errors().Forget();
    Game().RunFrame();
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
