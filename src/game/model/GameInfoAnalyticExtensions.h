#pragma once

#include "game/model/AnalyticsParameters.h"

#include <string>
#include <string_view>

namespace game
{

class GameInfo;

/// The analytics parameters that describe a game, shared by every event about one.
struct GameInfoAnalyticExtensions
{
    /// "Game_Mode" and "Game_ID".
    static void AddGameSourceParameters(const GameInfo& info, AnalyticsParameters& parameters);
    /// "Game_Mode": "Winning", "Predefined", "Calendar", "Tutorial", else "Random".
    static void AddGameModeParameter(const GameInfo& info, AnalyticsParameters& parameters);
    /// "Game_ID": "Tutorial", the daily deal's date, else the seed.
    static void AddGameIDParameter(const GameInfo& info, AnalyticsParameters& parameters);
    /// "Score", "Spent_Time", "Moves_Count", "Hints_Used" and "Undo_Used".
    static void AddGameInfoParameters(const GameInfo& info, AnalyticsParameters& parameters);
};

/// The ad placement of a game: the prefix with "Daily" for a daily game, "Regular" for every other.
struct GameInfoAdsExtensions
{
    static std::string GameSourcePosition(const GameInfo& info, std::string_view prefix);
};

} // namespace game
