/*
 * Carries a game from the choice of its deal to the clearing of the table. The loading coroutines
 * pick a deal, then make the record, show the view and deal, in that order. Each
 * InitializeGameInfo overload ends in SetupCurrentGameInfo, which hands the record and its
 * subscriptions to GameRecord. Cards come from the initializer and go straight to the controller.
 * The current record is null between games, so code that needs it while a view hides must hold its
 * own share.
 */
#include "game/controller/GameManager.h"

#include "engine/async/Tasks.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "game/boosters/IBoosterUsage.h"
#include "game/controller/GameController.h"
#include "game/controller/GameInitializer.h"
#include "game/controller/GameRecord.h"
#include "game/controller/GameReports.h"
#include "game/controller/IGameAnalytics.h"
#include "game/controller/IGameSession.h"
#include "game/controller/IGameTopBar.h"
#include "game/controller/IGameViews.h"
#include "game/controller/IInterstitials.h"
#include "game/deals/DealString.h"
#include "game/deals/LevelConfig.h"
#include "game/model/GameInfo.h"
#include "game/model/GameInfoAnalyticExtensions.h"
#include "game/save/GameData.h"

#include <cassert>

namespace game
{

namespace
{

// An empty text is blank too, since the search then finds nothing.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

GameManager::GameManager(engine::Node& node, GameManagerLinks links) : Component(node), _links(links) {}

std::shared_ptr<GameInfo> GameManager::CurrentGame() const
{
    return _links.record.CurrentGame();
}

void GameManager::Start()
{
    // This subscription serves analytics and lives as long as the manager; the count kept on a
    // record has its own, made in BoosterCount.
    _boosterAnalytics = _links.boosters.OnBoosterUsed().Subscribe([this](BoosterType type) { OnBoosterUsed(type); });
}

void GameManager::OnFocus(bool focused)
{
    const auto game = CurrentGame();
    // Without a game, or in the tutorial, a change of focus is not reported to the session.
    if (!game || game->gameSource == GameSource::tutorial)
        return;
    if (focused)
        _links.session.ReportResume();
    else
        _links.session.ReportPause();
}

engine::Task<> GameManager::LoadNewGame()
{
    // A predefined deal leaves the game counter as it is; only the games below raise it.
    if (auto deal = _links.levelConfig.GetNextPredefinedDeal())
    {
        co_await _links.views.HideActive();
        co_await StartPredefinedGame(std::move(*deal));
        co_return;
    }
    _links.levelConfig.IncrementGameCounter();
    // The counter is raised before the flag is asked for. A random game follows in two cases: the
    // flag is off, or it is on and no winning deal is left.
    const auto winning = _links.levelConfig.CheckWinningFlag() ? _links.levelConfig.GetNextWinningDeal() : std::nullopt;
    const auto source = winning ? GameSource::winning : GameSource::random;
    const auto seed = winning ? *winning : _links.levelConfig.GetRandomDeal();
    co_await _links.views.HideActive();
    co_await StartSeededGame(source, seed);
}

engine::Task<> GameManager::LoadWinningGame()
{
    // Unlike LoadNewGame, this does not hide the active view, and it raises the counter only when
    // it falls back to a random deal.
    if (auto deal = _links.levelConfig.GetNextPredefinedDeal())
    {
        co_await StartPredefinedGame(std::move(*deal));
        co_return;
    }
    if (const auto winning = _links.levelConfig.GetNextWinningDeal())
    {
        co_await StartSeededGame(GameSource::winning, *winning);
        co_return;
    }
    _links.levelConfig.IncrementGameCounter();
    co_await StartSeededGame(GameSource::random, _links.levelConfig.GetRandomDeal());
}

engine::Task<> GameManager::ReplayActiveGame(std::string placement)
{
    const auto old = CurrentGame(); // hiding the game view clears the record: this share outlives it
    assert(old && "a replay needs a game");
    if (!IsBlank(placement))
    {
        auto interstitial = _links.interstitials.ShowInterstitialAsync(placement); // runs behind the hiding view
        // Hiding must be finished before the new record is made: the game view then calls
        // ClearData, which would otherwise clear the new record together with the old one.
        co_await _links.views.HideActive();
        co_await interstitial;
    }
    else
        co_await _links.views.HideActive();
    InitializeGameInfo(*old);
    // From here CurrentGame returns the new record. InitializeGameInfo carries over neither the
    // start type nor the daily context, so both are set by hand.
    CurrentGame()->gameStartType = GameStartType::Restart;
    CurrentGame()->dailyGameContext = old->dailyGameContext;
    ReportRestart(*old);
    co_await ShowGameView();
    // A record made by StartSeededGame has no deal string, so its deal is rebuilt from the seed.
    if (IsBlank(old->deal))
        StartNewGame(old->seed);
    else
        StartNewGame(old->deal);
}

// The data is taken by value, so it stays alive in the coroutine while the view is being shown.
engine::Task<> GameManager::ContinueGame(GameData data)
{
    InitializeGameInfo(data);
    CurrentGame()->gameStartType = GameStartType::Continue;
    co_await ShowGameView();
    StartGame(data);
}

engine::Task<> GameManager::StartPredefinedGame(foundation::PredefinedDeal deal)
{
    // The deal's id takes the seed's place in the record. The string is copied, not moved, because
    // the dealing below still needs it.
    InitializeGameInfo(GameSource::predefined, deal.dealId, deal.deal);
    co_await ShowGameView();
    _links.levelConfig.UpLastPredefinedDealIndex(); // only now: a deal never shown comes again
    StartNewGame(deal.deal);
}

engine::Task<> GameManager::StartSeededGame(GameSource source, std::int32_t seed)
{
    InitializeGameInfo(source, seed, std::string());
    co_await ShowGameView();
    StartNewGame(seed);
}

engine::Task<> GameManager::ShowGameView()
{
    co_await _links.views.ShowView(foundation::ViewType::Game);
    co_await _links.tasks.NextFrame();
}

void GameManager::ReportRestart(const GameInfo& old)
{
    AnalyticsParameters parameters;
    GameInfoAnalyticExtensions::AddGameSourceParameters(old, parameters);
    parameters["Spent_Time"] = old.time;
    parameters["Moves_Count"] = old.steps;
    _links.analytics.SendEvent("Game_Deal_Restarted", parameters, IGameAnalytics::Source);
}

void GameManager::InitializeGameInfo(GameSource source, std::int32_t seed, std::string deal)
{
    SetupCurrentGameInfo(std::make_shared<GameInfo>(GameMode::Classic, source, seed, std::move(deal)));
}

void GameManager::InitializeGameInfo(const GameInfo& old)
{
    // Only what identifies the deal is taken over; time, steps and other progress are left behind
    // with the old record.
    auto gameInfo = std::make_shared<GameInfo>(GameMode::Classic, old.gameSource, old.seed, old.deal);
    gameInfo->dailyData = old.dailyData;
    SetupCurrentGameInfo(std::move(gameInfo));
}

void GameManager::InitializeGameInfo(GameSource source, std::int32_t seed, Daily daily)
{
    auto gameInfo = std::make_shared<GameInfo>(GameMode::Classic, source, seed, std::string());
    gameInfo->dailyData = std::move(daily);
    SetupCurrentGameInfo(std::move(gameInfo));
}

void GameManager::InitializeGameInfo(const GameData& data)
{
    // The saved record is copied, so play does not change the data it was loaded from.
    SetupCurrentGameInfo(std::make_shared<GameInfo>(data.gameInfo));
}

void GameManager::SetupCurrentGameInfo(std::shared_ptr<GameInfo> gameInfo)
{
    const bool tutorial = gameInfo->gameSource == GameSource::tutorial;
    _links.topBar.OnShowView(!tutorial);
    // The pointer is copied, not moved: the other two arguments and the lines below still read it,
    // and C++ does not fix the order in which arguments are evaluated. The record is in place
    // before the controller is told, so a request for the current game made from there gets the
    // new one.
    _links.record.SetCurrentGame(gameInfo, Followers(gameInfo), BoosterCount(gameInfo));
    // The followers hear only of later updates, so the first state is pushed by hand.
    if (!tutorial)
        _links.controller.OnGameInfoChanged(*gameInfo);
}

/// The controller follows the record: the top bar outside the tutorial, the clock's points always.
std::vector<engine::Subscription> GameManager::Followers(const std::shared_ptr<GameInfo>& gameInfo)
{
    // The handlers hold the controller and not the record. A shared pointer to the record inside
    // its own event would keep it alive for good.
    auto& controller = _links.controller;
    std::vector<engine::Subscription> followers;
    if (gameInfo->gameSource != GameSource::tutorial)
        followers.push_back(
            gameInfo->OnUpdate.Subscribe([&controller](GameInfo& info) { controller.OnGameInfoChanged(info); }));
    followers.push_back(
        gameInfo->OnUpdateTime.Subscribe([&controller](std::int32_t time) { controller.OnGameTimeChanged(time); }));
    return followers;
}

/// The record counts the boosters used while it is the running game.
engine::Subscription GameManager::BoosterCount(const std::shared_ptr<GameInfo>& gameInfo)
{
    // The weak pointer lets the record go while this subscription still exists; a booster used
    // after that is not counted.
    return _links.boosters.OnBoosterUsed().Subscribe([record = std::weak_ptr(gameInfo)](BoosterType type) {
        if (const auto info = record.lock())
            info->OnBoosterUsed(type);
    });
}

void GameManager::StartNewGame(std::int32_t seed)
{
    // The shuffle needs the deck in the same starting order each time, or a replay by seed would
    // deal other cards.
    auto cards = _links.initializer.GenerateDeckOfCards(GameMode::Classic);
    foundation::ShuffleListBySeed(cards, seed);
    _links.controller.InitializeDeck(std::move(cards));
    _links.controller.SaveClassicGame();
}

void GameManager::StartNewGame(std::string_view deal)
{
    assert(DealString::IsFullDeck(DealString::Read(deal)) && "only a whole deck is dealt");
    _links.controller.InitializeDeck(_links.initializer.SpawnDeckOfCards(deal));
    _links.controller.SaveClassicGame();
}

void GameManager::StartGame(const GameData& data)
{
    // The piles keep their saved order and sides, and unlike a new deal nothing is shuffled or
    // saved here.
    auto& initializer = _links.initializer;
    auto stock = initializer.SpawnDeckOfCards(data.table.stock);
    auto waste = initializer.SpawnDeckOfCards(data.table.waste);
    std::array<std::vector<PlayingCard*>, TablePiles::ColumnCount> columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = initializer.SpawnDeckOfCards(data.table.columns[i]);
    std::array<std::vector<PlayingCard*>, TablePiles::FoundationCount> foundations;
    for (std::size_t i = 0; i < foundations.size(); ++i)
        foundations[i] = initializer.SpawnDeckOfCards(data.table.foundations[i]);
    _links.controller.InitializeDeck(std::move(stock), columns, std::move(waste), foundations);
}

void GameManager::ClearData()
{
    // The record goes first, so play has stopped and the hint search is disposed before the cards
    // return to the pool.
    ClearGameInfo();
    _links.initializer.ClearPool();
    _links.controller.ClearDataAndResetViews();
}

void GameManager::ClearGameInfo()
{
    _links.record.ClearGameInfo();
}

void GameManager::GameFailFinish(const GameInfo& gameInfo)
{
    _links.reports.OnGameFailFinish(gameInfo);
}

void GameManager::OnBoosterUsed(BoosterType type)
{
    const auto game = CurrentGame();
    // Other boosters are not reported here.
    if (!game || (type != BoosterType::Back && type != BoosterType::Hint))
        return;
    AnalyticsParameters parameters;
    parameters["Spent_Time"] = game->time;
    parameters["Moves_Count"] = game->steps;
    // The stock is read after the use, so one is added back: 2 left is reported as 3.
    parameters["Indicator_BeforeUse"] = _links.boosters.StoredCount(type) + 1;
    GameInfoAnalyticExtensions::AddGameModeParameter(*game, parameters);
    _links.analytics.SendEvent(type == BoosterType::Back ? "Game_Undo_Used" : "Game_Hint_Used", parameters,
                               IGameAnalytics::Source);
}

} // namespace game
