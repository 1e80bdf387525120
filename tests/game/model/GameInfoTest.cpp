/*
 * Drives a GameInfo through time, score and booster changes and checks both its values and the
 * events it raises, then checks the analytics and ad names drawn from it. A Recorder subscribes to
 * the update and time events, so it has to exist before the change it is to count. The last test
 * needs no events and loops over the game sources instead.
 */
#include "game/model/GameInfo.h"

#include "game/model/GameInfoAnalyticExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace game
{
namespace
{

struct Recorder
{
    // The callbacks hold this object's address, so a Recorder has to stay where it was built.
    explicit Recorder(GameInfo& info)
        : updates(info.OnUpdate.Subscribe([this](GameInfo&) { ++updateCount; })),
          times(info.OnUpdateTime.Subscribe([this](std::int32_t time) { raisedTimes.push_back(time); }))
    {
    }
    int updateCount = 0;
    std::vector<std::int32_t> raisedTimes;
    // Declared after the counters, so the callbacks are attached once those are ready and the
    // subscriptions are destroyed before them.
    engine::Subscription updates;
    engine::Subscription times;
};

TEST(GameInfoTest, WholeTimeChangesOnlyWhenTheRoundedSecondDoes)
{
    GameInfo info(GameMode::Classic, GameSource::random, 7, "");
    Recorder recorder(info);
    info.AddTime(0.3);
    EXPECT_EQ(recorder.updateCount, 0);
    info.AddTime(0.3); // 0.6 rounds to 1
    info.AddTime(0.3);
    // 0.9 still rounds to 1, so the third step raises nothing more.
    EXPECT_EQ(recorder.raisedTimes, std::vector<std::int32_t>{1});
    EXPECT_EQ(recorder.updateCount, 1);
}

TEST(GameInfoTest, HalvesRoundToEven)
{
    GameInfo info(GameMode::Classic, GameSource::random, 7, "");
    info.AddTime(2.5);
    EXPECT_EQ(info.time, 2);
    info.AddTime(1.0);
    // 2.5 + 1.0 = 3.5 rounds to 4: the fraction is kept between calls, as 2 + 1.0 would have given
    // 3.
    EXPECT_EQ(info.time, 4);
}

TEST(GameInfoTest, ScoreNeverFallsBelowZero)
{
    GameInfo info(GameMode::Classic, GameSource::random, 7, "");
    Recorder recorder(info);
    info.AddScore(60);
    info.AddScore(-75);
    EXPECT_EQ(info.score, 0);
    info.UpdateScore(-3);
    EXPECT_EQ(info.score, 0);
    // The third change leaves the score at 0 and still raises an update.
    EXPECT_EQ(recorder.updateCount, 3);
}

TEST(GameInfoTest, BoostersCountWithoutAnEvent)
{
    GameInfo info(GameMode::Classic, GameSource::daily, 20240305, "");
    Recorder recorder(info);
    info.OnBoosterUsed(BoosterType::Hint);
    info.OnBoosterUsed(BoosterType::Back);
    info.OnBoosterUsed(BoosterType::Back);
    EXPECT_EQ(info.hintUsed, 1);
    EXPECT_EQ(info.undoUsed, 2);
    EXPECT_EQ(recorder.updateCount, 0);
}

TEST(GameInfoTest, SourcesNameTheirModeIdAndAdPlacement)
{
    struct Case
    {
        GameSource source;
        const char* mode;
        const char* id;
        const char* placement;
    };
    for (const auto& [source, mode, id, placement] :
         {Case{GameSource::random, "Random", "42", "gameEndRegular"},
          Case{GameSource::winning, "Winning", "42", "gameEndRegular"},
          Case{GameSource::predefined, "Predefined", "42", "gameEndRegular"},
          Case{GameSource::daily, "Calendar", "2026-03-05", "gameEndDaily"},
          Case{GameSource::tutorial, "Tutorial", "Tutorial", "gameEndRegular"}})
    {
        GameInfo info(GameMode::Classic, source, 42, "");
        // Set for each source, yet only the daily one reports it: the tutorial gives its own name
        // and the other three the seed, 42.
        info.dailyData.date = "2026-03-05";
        AnalyticsParameters parameters;
        GameInfoAnalyticExtensions::AddGameSourceParameters(info, parameters);
        EXPECT_EQ(parameters, (AnalyticsParameters{{"Game_Mode", mode}, {"Game_ID", id}}));
        EXPECT_EQ(GameInfoAdsExtensions::GameSourcePosition(info, "gameEnd"), placement);
    }
}

} // namespace
} // namespace game
