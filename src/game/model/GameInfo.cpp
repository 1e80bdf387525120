/*
 * Keeps the counters, score and clock of one game. Booster counts apart, an operation changes its
 * field first and then raises the update event, so listeners read the new value from the record
 * they are handed. Booster counts change silently.
 */
#include "game/model/GameInfo.h"

#include "game/save/GameInfoData.h"

#include <algorithm>
#include <cmath>

namespace game
{

GameInfo::GameInfo(GameMode mode, GameSource source, std::int32_t dealSeed, std::string dealText)
    : gameMode(mode), gameSource(source), seed(dealSeed), deal(std::move(dealText))
{
}

// Only whole seconds are restored, so `timeFull` starts again without its fraction; fields the
// data does not fill keep their header defaults, such as a cleared `playing`.
GameInfo::GameInfo(const GameInfoData& data)
    : gameMode(data.gameMode),
      gameSource(data.gameSource),
      seed(data.seed),
      steps(data.steps),
      time(data.time),
      score(data.score),
      movesFromFoundation(data.movesFromFoundation),
      deckShuffles(data.deckShuffles),
      cardsMisclicks(data.cardsMisclicks),
      hintUsed(data.hintUsed),
      undoUsed(data.undoUsed),
      deal(data.deal),
      isFinishEventSent(data.isFinishEventSent),
      dailyData(data.dailyData),
      timeFull(data.time)
{
}

void GameInfo::AddTime(double seconds)
{
    timeFull += seconds;
    const auto whole = static_cast<std::int32_t>(std::nearbyint(timeFull)); // the default rounding: halves to even
    // Going from 2.4 to 2.6 moves `time` from 2 to 3 and raises both events; going from 2.6 to 2.9
    // stops here.
    if (whole == time)
        return;
    time = whole;
    Updated();
    OnUpdateTime.Raise(time);
}

void GameInfo::AddStep(std::int32_t count)
{
    steps += count;
    Updated();
}

void GameInfo::AddScore(std::int32_t delta)
{
    UpdateScore(score + delta);
}

void GameInfo::UpdateScore(std::int32_t value)
{
    // A score of 5 with a delta of -15 arrives as -10 and is stored as 0.
    score = std::max(0, value);
    Updated();
}

void GameInfo::AddMoveFromFoundation()
{
    ++movesFromFoundation;
    Updated();
}

void GameInfo::AddDeckShuffle()
{
    ++deckShuffles;
    Updated();
}

void GameInfo::AddMisclick()
{
    ++cardsMisclicks;
    Updated();
}

void GameInfo::SetFinishEventSent(bool sent)
{
    isFinishEventSent = sent;
    Updated();
}

void GameInfo::OnBoosterUsed(BoosterType type)
{
    if (type == BoosterType::Hint)
        ++hintUsed;
    else if (type == BoosterType::Back)
        ++undoUsed;
}

} // namespace game
