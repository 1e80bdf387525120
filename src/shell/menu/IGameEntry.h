#pragma once

#include "engine/async/Task.h"
#include "game/model/Daily.h"
#include "game/model/GameStartType.h"

#include <cstdint>
#include <string>

namespace shell
{

/// What the menu and the end windows ask of the game on the table: its manager's starts, the saved game and
/// the player's best score. The game's manager, saved-game loader, statistics and controller answer it.
class IGameEntry
{
public:
    virtual ~IGameEntry() = default;

    /// Lets the stock's bottom cards take part again before a deal.
    virtual void EnableBottomCardsOnDeck() = 0;
    /// Puts the table back to its look before a deal, as the game view shows.
    virtual void OnResetView() = 0;
    /// Picks the next deal and shows the game view.
    virtual engine::Task<> LoadNewGame() = 0;
    virtual engine::Task<> LoadWinningGame() = 0;
    /// Deals the running game's deal again.
    virtual engine::Task<> ReplayActiveGame(std::string placement) = 0;
    /// Ends the game on the table.
    virtual void ClearData() = 0;

    [[nodiscard]] virtual bool ExistsGame() = 0;
    /// Reads the saved game and makes the running game's record from it, to continue; a file that is missing
    /// or fails validation is deleted and answers false.
    [[nodiscard]] virtual bool PrepareSavedGame() = 0;
    /// Lays out the prepared saved game; the game view shows already.
    virtual void StartSavedGame() = 0;
    /// Makes the record of a test deal of that seed (-13: the fixed test deal), and deals it.
    virtual void PrepareSeed(std::int32_t seed) = 0;
    virtual void StartSeed(std::int32_t seed) = 0;
    /// Makes the record of the day's daily deal with the calendar's flags and the way it starts.
    virtual void PrepareDaily(game::Daily daily, game::DailyGameContext context, game::GameStartType startType) = 0;
    /// Deals the prepared daily game from its seed, whatever number the seed is.
    virtual void StartDaily(std::int32_t seed) = 0;

    /// Books the guided tutorial as seen.
    virtual void SetTutorialShowed() = 0;

    [[nodiscard]] virtual int BestScore() = 0;
    [[nodiscard]] virtual int BestTime() = 0;
    /// How many deals the player has completed.
    [[nodiscard]] virtual int DealsCompletedCounter() = 0;
};

/// The settings window, opened from the menu.
class ISettingsWindow
{
public:
    virtual ~ISettingsWindow() = default;
    virtual void Open() = 0;
};

} // namespace shell
