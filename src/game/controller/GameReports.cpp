/*
 * Reports the start and end of a game to analytics, the session and the results. The flag
 * isFinishEventSent on the record ties the methods together: CheckSendFinishGameEvent sets it, and
 * from then on no second finish is sent and RegisterCompleteEvents does nothing. Results must
 * therefore be registered before the finish event goes out.
 */
#include "game/controller/GameReports.h"

#include "engine/async/Tasks.h"
#include "engine/services/IClock.h"
#include "game/controller/IActiveCustomization.h"
#include "game/controller/IGameAnalytics.h"
#include "game/controller/IGameResults.h"
#include "game/controller/IGameSession.h"
#include "game/controller/INoMoreMovesWindow.h"
#include "game/model/GameInfo.h"
#include "game/model/GameInfoAnalyticExtensions.h"
#include "game/statistics/GameStatistics.h"

namespace game
{

namespace
{

std::chrono::local_seconds LocalSeconds(const engine::DateTime& time)
{
    // The clock's local reading is kept as it stands, with no change of time zone, and fractions
    // are cut: 12:00:00.9 becomes 12:00:00.
    return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(time.ToSysTime().time_since_epoch()));
}

} // namespace

AnalyticsParameters GameReports::DealParameters(const GameInfo& gameInfo)
{
    AnalyticsParameters parameters;
    GameInfoAnalyticExtensions::AddGameSourceParameters(gameInfo, parameters);
    GameInfoAnalyticExtensions::AddGameInfoParameters(gameInfo, parameters);
    return parameters;
}

AnalyticsParameters GameReports::StartParameters(const GameInfo& gameInfo)
{
    AnalyticsParameters parameters;
    GameInfoAnalyticExtensions::AddGameSourceParameters(gameInfo, parameters);
    parameters["Is_Continued"] = gameInfo.gameStartType == GameStartType::Continue;
    parameters["Deals_Started"] = _links.statistics.DealsStartedCounter.Value();
    // A game without a daily context is reported as false.
    parameters["RV_Game"] = gameInfo.dailyGameContext && gameInfo.dailyGameContext->isRewardVideoGame;
    parameters["Card_Face"] = _links.customization.CardFaceKey();
    parameters["Card_Back"] = _links.customization.CardBackKey();
    parameters["Background"] = _links.customization.BackgroundKey();
    return parameters;
}

void GameReports::ReportGameStart(GameInfo& gameInfo)
{
    const auto parameters = StartParameters(gameInfo);
    _links.analytics.ScreenOpened("Game", parameters, IGameAnalytics::NoDefaults);
    _links.analytics.SendEvent("Game_Deal_Started", parameters, IGameAnalytics::Source);
    // Both analytics events are already out here, so the tutorial and finished games are missing
    // only from the session's reports.
    if (gameInfo.gameSource == GameSource::tutorial || gameInfo.isFinishEventSent)
        return;
    if (gameInfo.gameStartType == GameStartType::Continue)
        _links.session.ReportResume();
    else
        _links.session.ReportStart();
}

void GameReports::CheckSendFinishGameEvent(const AnalyticsParameters& parameters, std::string_view gameDealResult,
                                           GameInfo& gameInfo, bool hasWon)
{
    if (gameInfo.isFinishEventSent)
        return;
    // The finish entries go into a copy, so the parameters that ReportGameComplete returns stay
    // without them.
    auto finish = parameters;
    // The counter is read at this moment; a caller that wants this game included must raise it
    // first.
    finish[std::string(PARAM_DEALS_COMPLETED)] = _links.statistics.DealsCompletedCounter.Value();
    finish[std::string(PARAM_GAME_RESULT)] = std::string(gameDealResult);
    finish[std::string(PARAM_MOVES_FROM_FOUNDATION)] = gameInfo.movesFromFoundation;
    finish[std::string(PARAM_DECK_SHUFFLES)] = gameInfo.deckShuffles;
    finish[std::string(PARAM_CARD_MISCLICKS)] = gameInfo.cardsMisclicks;
    _links.analytics.SendEvent("Game_Deal_Finished", finish, IGameAnalytics::Source);
    if (gameInfo.gameSource != GameSource::tutorial)
        _links.session.ReportComplete(hasWon);
    // The tutorial sets the flag as well, though its end is not reported to the session.
    gameInfo.SetFinishEventSent(true);
}

AnalyticsParameters GameReports::ReportGameComplete(GameInfo& gameInfo)
{
    // The parameters are returned even when the finish event was sent earlier and is skipped now.
    auto parameters = DealParameters(gameInfo);
    CheckSendFinishGameEvent(parameters, PARAM_VICTORY, gameInfo, true);
    return parameters;
}

void GameReports::RegisterCompleteEvents(const GameInfo& gameInfo, bool isCompleted)
{
    if (gameInfo.isFinishEventSent)
        return;
    const auto now = LocalSeconds(_links.clock.LocalNow());
    // A game whose source is neither saved nor daily registers nothing. A daily one also passes
    // its id and date.
    if (IsSavedSource(gameInfo.gameSource))
        _links.results.RegisterLevelsEvent(gameInfo.seed, gameInfo.time, now, isCompleted);
    else if (gameInfo.gameSource == GameSource::daily)
        _links.results.RegisterDailyEvent(gameInfo.seed, gameInfo.time, now, isCompleted, gameInfo.dailyData.id,
                                          gameInfo.dailyData.date);
}

// The shared pointer is taken by value, so the record outlives both waits even if the running game
// is cleared meanwhile.
engine::Task<> GameReports::ShowNoMoreMovesPopup(std::shared_ptr<GameInfo> gameInfo)
{
    co_await _links.tasks.NextFrame();
    _links.noMoreMovesWindow.SetGameInfo(gameInfo);
    // Reported before the window is awaited, so the defeat is sent without waiting for the
    // player's answer.
    ReportNoMoreMovesWindowOpening(*gameInfo);
    co_await _links.noMoreMovesWindow.Show();
}

void GameReports::ReportNoMoreMovesWindowOpening(GameInfo& gameInfo)
{
    const auto parameters = DealParameters(gameInfo);
    _links.analytics.PopupOpened("NoMoreMoves", parameters, IGameAnalytics::NoDefaults);
    // This stands before the finish event, because that event sets the flag that stops results
    // from being registered.
    OnGameFailFinish(gameInfo);
    CheckSendFinishGameEvent(parameters, PARAM_DEFEAT, gameInfo, false);
}

} // namespace game
