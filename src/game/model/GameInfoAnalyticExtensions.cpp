/*
 * Turns a game's record into analytics parameters and ad placement names. The mode and the id both
 * follow from `gameSource`, not from `gameMode`, while the remaining parameters copy the record's
 * score, clock and counters. Nothing is kept between calls: the values go into the caller's
 * parameters.
 */
#include "game/model/GameInfoAnalyticExtensions.h"

#include "game/model/GameInfo.h"

namespace game
{

namespace
{

std::string ModeName(GameSource source)
{
    switch (source)
    {
    case GameSource::winning: return "Winning";
    case GameSource::predefined: return "Predefined";
    // A daily game is "Calendar" here but "Daily" in the ad placement name below.
    case GameSource::daily: return "Calendar";
    case GameSource::tutorial: return "Tutorial";
    // Random deals end here, as would any value outside the enumeration.
    default: return "Random";
    }
}

std::string GameId(const GameInfo& info)
{
    // Both special sources are tested before the seed, which is -1 for the tutorial and so names
    // no deal.
    if (info.gameSource == GameSource::tutorial)
        return "Tutorial";
    if (info.gameSource == GameSource::daily)
        return info.dailyData.date;
    return std::to_string(info.seed);
}

} // namespace

void GameInfoAnalyticExtensions::AddGameSourceParameters(const GameInfo& info, AnalyticsParameters& parameters)
{
    AddGameModeParameter(info, parameters);
    AddGameIDParameter(info, parameters);
}

void GameInfoAnalyticExtensions::AddGameModeParameter(const GameInfo& info, AnalyticsParameters& parameters)
{
    parameters["Game_Mode"] = ModeName(info.gameSource);
}

void GameInfoAnalyticExtensions::AddGameIDParameter(const GameInfo& info, AnalyticsParameters& parameters)
{
    parameters["Game_ID"] = GameId(info);
}

void GameInfoAnalyticExtensions::AddGameInfoParameters(const GameInfo& info, AnalyticsParameters& parameters)
{
    parameters["Score"] = info.score;
    parameters["Spent_Time"] = info.time;
    parameters["Moves_Count"] = info.steps;
    parameters["Hints_Used"] = info.hintUsed;
    parameters["Undo_Used"] = info.undoUsed;
}

std::string GameInfoAdsExtensions::GameSourcePosition(const GameInfo& info, std::string_view prefix)
{
    return std::string(prefix) + (info.gameSource == GameSource::daily ? "Daily" : "Regular");
}

} // namespace game
