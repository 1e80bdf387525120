#pragma once

#include "game/save/GameData.h"
#include "shell/menu/IGameEntry.h"

#include <optional>

namespace game
{
class GameController;
class GameManager;
class GameStatistics;
class LastGameDataLoader;
} // namespace game

namespace shell
{

/// The game as the menu and the end windows see it, answered by the game's manager, controller, saved-game
/// loader and statistics.
class GameEntry final : public IGameEntry
{
public:
    GameEntry(game::GameManager& manager, game::GameController& controller, game::LastGameDataLoader& savedGame,
              game::GameStatistics& statistics);

    void EnableBottomCardsOnDeck() override;
    void OnResetView() override;
    engine::Task<> LoadNewGame() override;
    engine::Task<> LoadWinningGame() override;
    engine::Task<> ReplayActiveGame(std::string placement) override;
    void ClearData() override;
    [[nodiscard]] bool ExistsGame() override;
    [[nodiscard]] bool PrepareSavedGame() override;
    void StartSavedGame() override;
    void PrepareSeed(std::int32_t seed) override;
    void StartSeed(std::int32_t seed) override;
    void PrepareDaily(game::Daily daily, game::DailyGameContext context, game::GameStartType startType) override;
    void StartDaily(std::int32_t seed) override;
    void SetTutorialShowed() override;
    [[nodiscard]] int BestScore() override;
    [[nodiscard]] int BestTime() override;
    [[nodiscard]] int DealsCompletedCounter() override;

private:
    game::GameManager& _manager;
    game::GameController& _controller;
    game::LastGameDataLoader& _savedGame;
    game::GameStatistics& _statistics;
    std::optional<game::GameData> _prepared; // the saved game between its reading and its deal
};

} // namespace shell
