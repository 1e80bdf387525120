#pragma once

#include "engine/core/Event.h"
#include "game/boosters/BoosterType.h"
#include "game/model/Daily.h"
#include "game/model/GameMode.h"
#include "game/model/GameSource.h"
#include "game/model/GameStartType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game
{

class Searcher;
class TutorialEventData;
struct GameInfoData;

/// The running game's record. The game manager makes one per game and shares it; a flow that needs it after
/// an await holds its own share. Counters change through the operations below, which raise `OnUpdate`, so
/// that the top bar, the saved game and the reports see every change.
class GameInfo
{
public:
    GameInfo(GameMode mode, GameSource source, std::int32_t seed, std::string deal);
    /// A record rebuilt from the saved game; `gameStartType` is left for the caller to set.
    explicit GameInfo(const GameInfoData& data);
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    /// Raised with the record after every change of a counter, the score or the whole-second time.
    engine::Event<GameInfo&> OnUpdate;
    /// Raised with the new whole-second time, after `OnUpdate`.
    engine::Event<std::int32_t> OnUpdateTime;

    /// Adds play time; `time` follows `timeFull` rounded to the nearest second, halves to even.
    void AddTime(double seconds);
    void AddStep(std::int32_t count);
    /// The score never falls below 0 this way.
    void AddScore(std::int32_t delta);
    void UpdateScore(std::int32_t value);
    void AddMoveFromFoundation();
    void AddDeckShuffle();
    void AddMisclick();
    void SetFinishEventSent(bool sent);
    /// Counts a used booster; raises nothing.
    void OnBoosterUsed(BoosterType type);

    const GameMode gameMode;
    const GameSource gameSource;
    std::int32_t seed;      // the deal id of a predefined deal; -1 for the tutorial; -13 for the test deal
    std::int32_t steps = 0; // moves, draws, stock resets and undos
    std::int32_t time = 0;  // play time in whole seconds
    std::int32_t score = 0;
    std::int32_t movesFromFoundation = 0;
    std::int32_t deckShuffles = 0;
    std::int32_t cardsMisclicks = 0;
    std::int32_t hintUsed = 0;
    std::int32_t undoUsed = 0;
    std::string deal; // the deal string of a predefined or test deal; empty for seeded deals
    bool isFinishEventSent = false;
    Daily dailyData;      // empty unless the game is daily
    bool playing = false; // the clock runs only while this is set
    std::shared_ptr<DailyGameContext> dailyGameContext;
    double timeFull = 0; // play time with fractions
    std::shared_ptr<Searcher> searcher;
    std::shared_ptr<TutorialEventData> tutorialEventData; // a tutorial game's progress, else null
    GameStartType gameStartType = GameStartType::Start;

private:
    void Updated() { OnUpdate.Raise(*this); }
};

} // namespace game
