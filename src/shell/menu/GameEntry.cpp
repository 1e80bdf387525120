/*
 * Forwards requests to the game's manager, controller, save loader and statistics, with a little
 * logic around how games start. Saved, seeded and daily games start in two steps: a Prepare call
 * makes the running game's record, and the matching Start call deals the cards. Saved data waits
 * in _prepared between the two, while for a seeded or daily game the caller passes the seed again.
 */
#include "shell/menu/GameEntry.h"

#include "game/controller/GameController.h"
#include "game/controller/GameManager.h"
#include "game/deals/DealString.h"
#include "game/model/GameInfo.h"
#include "game/save/LastGameDataLoader.h"
#include "game/statistics/GameStatistics.h"

namespace shell
{

namespace
{
/// The seed that deals the fixed test deal instead of a shuffle.
constexpr std::int32_t TestDealSeed = -13;
} // namespace

GameEntry::GameEntry(game::GameManager& manager, game::GameController& controller, game::LastGameDataLoader& savedGame,
                     game::GameStatistics& statistics)
    : _manager(manager), _controller(controller), _savedGame(savedGame), _statistics(statistics)
{
}

void GameEntry::EnableBottomCardsOnDeck()
{
    _controller.EnableBottomCardsOnDeck();
}

void GameEntry::OnResetView()
{
    _controller.OnResetView();
}

engine::Task<> GameEntry::LoadNewGame()
{
    return _manager.LoadNewGame();
}

engine::Task<> GameEntry::LoadWinningGame()
{
    return _manager.LoadWinningGame();
}

engine::Task<> GameEntry::ReplayActiveGame(std::string placement)
{
    return _manager.ReplayActiveGame(std::move(placement));
}

void GameEntry::ClearData()
{
    _manager.ClearData();
}

bool GameEntry::ExistsGame()
{
    return _savedGame.ExistsGame();
}

/// A saved game that does not read or fails its check is deleted by the loader.
bool GameEntry::PrepareSavedGame()
{
    // A failed load also empties _prepared, so a later StartSavedGame deals nothing, and the
    // manager's current record is left alone.
    _prepared = _savedGame.LoadContinuableGame();
    if (!_prepared)
        return false;
    _manager.InitializeGameInfo(*_prepared);
    _manager.CurrentGame()->gameStartType = game::GameStartType::Continue;
    return true;
}

void GameEntry::StartSavedGame()
{
    // Taking the data out empties _prepared, so a second call without a new preparation deals
    // nothing.
    if (auto prepared = std::exchange(_prepared, std::nullopt))
        _manager.StartGame(*prepared);
}

void GameEntry::PrepareSeed(std::int32_t seed)
{
    const bool testDeal = seed == TestDealSeed;
    _manager.InitializeGameInfo(game::GameSource::random, seed,
                                testDeal ? std::string(game::DealString::CheatDeck) : std::string());
}

void GameEntry::StartSeed(std::int32_t seed)
{
    // This test must agree with the one in PrepareSeed, or the record would describe another deal
    // than the one on the table. Seed -13 leads to CheatDeck in both; seed 7 is passed on as a
    // number in both.
    if (seed == TestDealSeed)
        _manager.StartNewGame(game::DealString::CheatDeck);
    else
        _manager.StartNewGame(seed);
}

void GameEntry::PrepareDaily(game::Daily daily, game::DailyGameContext context, game::GameStartType startType)
{
    // Copied out first, because the next call moves the daily away.
    const auto seed = daily.dealId;
    _manager.InitializeGameInfo(game::GameSource::daily, seed, std::move(daily));
    // The local has the same name as the namespace, yet game::DailyGameContext below still
    // resolves, since a name before :: is looked up only among namespaces and types.
    auto game = _manager.CurrentGame();
    game->dailyGameContext = std::make_shared<game::DailyGameContext>(context);
    game->gameStartType = startType;
}

void GameEntry::StartDaily(std::int32_t seed)
{
    _manager.StartNewGame(seed);
}

void GameEntry::SetTutorialShowed()
{
    _statistics.TutorialShowed.Set(true);
}

int GameEntry::BestScore()
{
    return _statistics.BestScore.Value();
}

int GameEntry::BestTime()
{
    return _statistics.BestTime.Value();
}

int GameEntry::DealsCompletedCounter()
{
    return _statistics.DealsCompleted();
}

} // namespace shell
