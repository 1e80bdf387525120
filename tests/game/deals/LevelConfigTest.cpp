/*
 * Checks how LevelConfig hands out deals: predefined ones in turn, solvable seeds at an interval,
 * and random seeds that keep clear of those played lately. Preferences and files live in the
 * fixture and not in the supply, so a second Start plays a restart in which only stored progress
 * survives. A test has to call Start before it asks for a deal, and a reference from an earlier
 * Start is dead after the next.
 */
#include "game/deals/LevelConfig.h"

#include "foundation/io/LoadingBinary.h"
#include "game/deals/DealString.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace game
{
namespace
{

using foundation::PredefinedDeal;

class FixedSource final : public ILevelConfigSource
{
public:
    engine::Task<std::optional<LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override
    {
        // Only noted, never waited for: the coroutine answers at once, which lets Initialize
        // finish within Start.
        lastTimeout = timeoutSeconds;
        co_return configuration;
    }
    std::optional<LevelConfiguration> configuration;
    double lastTimeout = 0;
};

class LevelConfigTest : public testing::Test
{
protected:
    /// A fresh supply over the same files and preferences, as after a restart of the game.
    LevelConfig& Start(std::optional<LevelConfiguration> configuration)
    {
        // Set before Initialize, which asks the source for it.
        source.configuration = std::move(configuration);
        // Destroys the previous supply before building the new one, so whatever it had not written
        // to preferences or files is lost.
        supply.emplace(preferences, binary, log, source, 12345);
        auto initialize = supply->Initialize();
        // Initialize must already be finished here, since nothing in this fixture would resume it
        // later.
        EXPECT_TRUE(initialize.IsDone());
        return *supply;
    }

    static LevelConfiguration Configuration(std::int32_t start, std::int32_t end)
    {
        LevelConfiguration configuration;
        configuration.rangeStart = start;
        configuration.rangeEnd = end;
        return configuration;
    }

    support::MemoryPreferences preferences;
    support::MemoryFiles files;
    foundation::LoadingBinary binary{files};
    support::RecordingLogSink sink;
    engine::Log log{sink};
    FixedSource source;
    // Declared last, so it is destroyed before the stores, the log and the source it was built
    // over.
    std::optional<LevelConfig> supply;
};

TEST_F(LevelConfigTest, PredefinedDealsComeFirstOnceEachAndAreStoredOnlyOnce)
{
    auto configuration = Configuration(0, 100);
    configuration.predefinedDeals = {{std::string(DealString::CheatDeck), 501},
                                     {std::string(DealString::CheatDeck), 502}};
    auto& first = Start(configuration);
    EXPECT_EQ(source.lastTimeout, LevelConfig::REQUEST_TIMEOUT);
    EXPECT_EQ(first.GetNextPredefinedDeal()->dealId, 501);
    EXPECT_EQ(first.GetNextPredefinedDeal()->dealId, 501); // not raised until the game view shows
    first.UpLastPredefinedDealIndex();

    // The second start brings another list, yet 502 comes next and 777 never does: the list stored
    // at the first start stays in force. The raised index was stored too, or 501 would come again.
    configuration.predefinedDeals = {{std::string(DealString::CheatDeck), 777}};
    auto& restarted = Start(configuration);
    EXPECT_EQ(restarted.GetNextPredefinedDeal()->dealId, 502);
    restarted.UpLastPredefinedDealIndex();
    EXPECT_FALSE(restarted.HasNextPredefinedDeal());
}

TEST_F(LevelConfigTest, APredefinedDealThatIsNoWholeDeckIsLoggedAndPassedOver)
{
    auto configuration = Configuration(0, 100);
    const std::string full(DealString::CheatDeck);
    // The first deal loses its last card and has 51, the second gets one too many and has 53; only
    // the third is whole.
    configuration.predefinedDeals = {{full.substr(0, full.rfind(',')), 1}, {full + ", 13s", 2}, {full, 3}};
    auto& deals = Start(configuration);
    EXPECT_EQ(deals.GetNextPredefinedDeal()->dealId, 3);
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 2);
    // Moves past deal 3, the end of the list, and the two refused deals are not offered again.
    deals.UpLastPredefinedDealIndex();
    EXPECT_FALSE(deals.GetNextPredefinedDeal());
}

TEST_F(LevelConfigTest, SolvableDealsComeEveryNthGameInTheBackendsOrder)
{
    auto configuration = Configuration(0, 100);
    configuration.solvableDealIds = {40, 30};
    configuration.solvableDealInterval = 3;
    auto& deals = Start(configuration);
    EXPECT_TRUE(deals.CheckWinningFlag()); // a fresh installation starts with a solvable deal
    EXPECT_EQ(deals.GetNextWinningDeal(), 40);
    // With an interval of 3 the flag stays down after games 1 and 2 and comes up after the third.
    for (int game = 1; game <= 2; ++game)
    {
        deals.IncrementGameCounter();
        EXPECT_FALSE(deals.CheckWinningFlag()) << game;
    }
    deals.IncrementGameCounter();
    EXPECT_TRUE(deals.CheckWinningFlag());

    auto& restarted = Start(configuration);
    // Which solvable seeds were taken is stored, so 40 does not come back after the restart.
    EXPECT_EQ(restarted.GetNextWinningDeal(), 30);
    restarted.IncrementGameCounter();
    EXPECT_FALSE(restarted.GetNextWinningDeal());
    // Taking 30 set the counter back to 0 and one game raised it to 1. A reset by the refused call
    // would show as 0 here.
    EXPECT_EQ(preferences.GetInt("random-game-counter"), 1); // untouched when none is left
}

TEST_F(LevelConfigTest, WithoutAConfigurationNoSolvableDealAndRandomSeedsUpToAThousand)
{
    auto& deals = Start(std::nullopt);
    EXPECT_FALSE(deals.CheckWinningFlag());
    EXPECT_FALSE(deals.GetNextWinningDeal());
    std::set<std::int32_t> seeds;
    for (int deal = 0; deal < 30; ++deal)
        seeds.insert(deals.GetRandomDeal());
    EXPECT_EQ(seeds.size(), 30u); // none of the last 30 comes again
    EXPECT_GE(*seeds.begin(), 0);
    EXPECT_LE(*seeds.rbegin(), 1000);
}

TEST_F(LevelConfigTest, WhenTheRangeIsUsedUpTheOldestPlayedSeedComesAgain)
{
    auto& deals = Start(Configuration(5, 6));
    const auto first = deals.GetRandomDeal();
    const auto second = deals.GetRandomDeal();
    // Both ends belong to the range, so 5 to 6 holds two seeds. Which comes first is not fixed, so
    // the later deals are compared with what was dealt.
    EXPECT_EQ(std::set({first, second}), std::set({5, 6}));
    EXPECT_EQ(deals.GetRandomDeal(), first);
    EXPECT_EQ(deals.GetRandomDeal(), second);
}

TEST_F(LevelConfigTest, ASolvableSeedIsNeverARandomDeal)
{
    auto configuration = Configuration(0, 1);
    // The range 0 to 1 without the solvable seed 0 leaves only 1, which must then come at every
    // deal although it was just played.
    configuration.solvableDealIds = {0};
    auto& deals = Start(configuration);
    for (int deal = 0; deal < 5; ++deal)
        EXPECT_EQ(deals.GetRandomDeal(), 1);
}

TEST_F(LevelConfigTest, TheQueueKeepsTheLastThirtySeeds)
{
    auto& deals = Start(Configuration(0, 30)); // 31 seeds
    std::vector<std::int32_t> dealt;
    for (int deal = 0; deal < 31; ++deal)
        dealt.push_back(deals.GetRandomDeal());
    // 31 different seeds in 31 deals show that at least 30 are remembered; the next check shows
    // that it is no more.
    EXPECT_EQ(std::set(dealt.begin(), dealt.end()).size(), 31u);
    EXPECT_EQ(deals.GetRandomDeal(), dealt.front()); // the only seed no longer remembered
    const auto* stored = &files.files.at("FileValues/played-random-deals");
    // Four bytes ahead of 30 seeds of four bytes each make 124. After 32 deals the file has not
    // grown beyond that.
    EXPECT_EQ(stored->size(), 4u + 30u * 4u);
}

TEST_F(LevelConfigTest, ARangeEndingAtTheLargestIntegerWorks)
{
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    // Both ends are included, so an upper bound computed as end + 1 in 32 bits would overflow
    // here.
    auto& deals = Start(Configuration(largest - 1, largest));
    std::set<std::int32_t> seeds;
    // Two deals use the range up, so the other two check that repeated seeds stay inside it as
    // well.
    for (int deal = 0; deal < 4; ++deal)
        seeds.insert(deals.GetRandomDeal());
    EXPECT_EQ(seeds, std::set({largest - 1, largest}));
}

TEST_F(LevelConfigTest, ABrokenRangeDealsFromTheDefaultRange)
{
    // A start after the end drops the whole range, and seeds come from 0 to 1000 instead.
    auto& deals = Start(Configuration(10, 5));
    const auto seed = deals.GetRandomDeal();
    EXPECT_GE(seed, 0);
    EXPECT_LE(seed, 1000);
}

} // namespace
} // namespace game
