#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/io/PredefinedDeal.h"
#include "game/boosters/BoosterType.h"
#include "game/model/Daily.h"
#include "game/model/GameSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Tasks;
}

namespace game
{

class GameController;
class GameInfo;
class GameInitializer;
class GameRecord;
class GameReports;
class IBoosterUsage;
class IGameAnalytics;
class IGameSession;
class IGameTopBar;
class IGameViews;
class IInterstitials;
class LevelConfig;
struct GameData;

/// What the game manager works with.
struct GameManagerLinks
{
    engine::Tasks& tasks;
    GameRecord& record;
    IGameTopBar& topBar;
    GameInitializer& initializer;
    GameController& controller;
    IBoosterUsage& boosters;
    IGameViews& views;
    LevelConfig& levelConfig;
    IInterstitials& interstitials;
    IGameAnalytics& analytics;
    IGameSession& session;
    GameReports& reports;
};

/// Every way a game starts, restarts or ends. A start makes the game's record first, then shows the game
/// view, lets one frame pass, and only then deals, so the deal's animation plays on a view that is shown.
class GameManager final : public engine::Component
{
public:
    GameManager(engine::Node& node, GameManagerLinks links);

    /// The next deal of the supply: a waiting predefined deal, every N-th game a solvable one, else random.
    engine::Task<> LoadNewGame();
    /// The next deal, a solvable one whenever one is left.
    engine::Task<> LoadWinningGame();
    /// The same deal again, after an interstitial when a placement is given; counts as a restart.
    engine::Task<> ReplayActiveGame(std::string placement);
    /// The saved game, laid out as it was left.
    engine::Task<> ContinueGame(GameData data);

    void InitializeGameInfo(GameSource source, std::int32_t seed, std::string deal);
    /// A new record for the same deal as `old`, daily data included.
    void InitializeGameInfo(const GameInfo& old);
    void InitializeGameInfo(GameSource source, std::int32_t seed, Daily daily);
    void InitializeGameInfo(const GameData& data);

    /// Shuffles the ordered deck with the seed, deals it, starts play and saves.
    void StartNewGame(std::int32_t seed);
    /// Deals the cards of a deal string in its order, starts play and saves. The deal is a whole deck.
    void StartNewGame(std::string_view deal);
    /// Lays the saved piles out and starts play.
    void StartGame(const GameData& data);

    /// Ends the game and empties the table; the game view calls it when it has finished hiding.
    void ClearData();
    void ClearGameInfo();
    void GameFailFinish(const GameInfo& gameInfo);

    [[nodiscard]] std::shared_ptr<GameInfo> CurrentGame() const;

protected:
    void Start() override;
    void OnFocus(bool focused) override;

private:
    engine::Task<> StartPredefinedGame(foundation::PredefinedDeal deal);
    engine::Task<> StartSeededGame(GameSource source, std::int32_t seed);
    engine::Task<> ShowGameView();
    void SetupCurrentGameInfo(std::shared_ptr<GameInfo> gameInfo);
    std::vector<engine::Subscription> Followers(const std::shared_ptr<GameInfo>& gameInfo);
    engine::Subscription BoosterCount(const std::shared_ptr<GameInfo>& gameInfo);
    void OnBoosterUsed(BoosterType type);
    void ReportRestart(const GameInfo& old);

    GameManagerLinks _links;
    engine::Subscription _boosterAnalytics;
};

} // namespace game
