#pragma once

#include "engine/async/Task.h"
#include "game/controller/IGameReports.h"
#include "game/end/IWinServices.h"
#include "game/model/AnalyticsParameters.h"

#include <memory>
#include <string_view>

namespace engine
{
class IClock;
class Tasks;
} // namespace engine

namespace game
{

class GameInfo;
class GameStatistics;
class IActiveCustomization;
class IGameAnalytics;
class IGameResults;
class IGameSession;
class INoMoreMovesWindow;

/// The receivers of the reports of a deal.
struct GameReportsLinks
{
    IGameAnalytics& analytics;
    IGameSession& session;
    IGameResults& results;
    GameStatistics& statistics;
    const IActiveCustomization& customization;
    const engine::IClock& clock;
    engine::Tasks& tasks;
    INoMoreMovesWindow& noMoreMovesWindow;
};

/// Reports the life of each deal: its start every time play starts on it, and its end once, to analytics,
/// to the publisher's session reports and, as a result record, to the backend. A deal's finish-reported
/// flag, which the saved game keeps, makes the end reported once even across a continue.
class GameReports final : public IGameStartReport, public IGameFinishReports
{
public:
    static constexpr std::string_view PARAM_DEALS_COMPLETED = "Deals_Completed";
    static constexpr std::string_view PARAM_GAME_RESULT = "Game_Result";
    static constexpr std::string_view PARAM_MOVES_FROM_FOUNDATION = "Moves_From_Foundation";
    static constexpr std::string_view PARAM_DECK_SHUFFLES = "Deck_Shuffles";
    static constexpr std::string_view PARAM_CARD_MISCLICKS = "Cards_Misclicks";
    static constexpr std::string_view PARAM_VICTORY = "Victory";
    static constexpr std::string_view PARAM_DEFEAT = "Defeat";

    explicit GameReports(GameReportsLinks links) : _links(links) {}

    /// When play starts: after the deal has been counted as started.
    void ReportGameStart(GameInfo& gameInfo) override;
    /// The end of the deal, once: the event, the session's completion, then the flag.
    void CheckSendFinishGameEvent(const AnalyticsParameters& parameters, std::string_view gameDealResult,
                                  GameInfo& gameInfo, bool hasWon);
    /// The win's end report; answers the parameters it built, for the win window to reuse.
    AnalyticsParameters ReportGameComplete(GameInfo& gameInfo) override;
    /// The result record for the backend, once a deal; it must come before the end report, which sets the
    /// flag that stops it.
    void RegisterCompleteEvents(const GameInfo& gameInfo, bool isCompleted) override;
    void OnGameFailFinish(const GameInfo& gameInfo) { RegisterCompleteEvents(gameInfo, false); }

    /// A stuck game becomes a reported loss, and the window offers a replay or another deal; the deal stays
    /// playable behind it. Ends when the window is shown.
    engine::Task<> ShowNoMoreMovesPopup(std::shared_ptr<GameInfo> gameInfo);
    void ReportNoMoreMovesWindowOpening(GameInfo& gameInfo);

private:
    static AnalyticsParameters DealParameters(const GameInfo& gameInfo);
    AnalyticsParameters StartParameters(const GameInfo& gameInfo);

    GameReportsLinks _links;
};

} // namespace game
