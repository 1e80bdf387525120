/*
 * Checks that LevelConfigSource serves start-up and the deal supply from a single load, and that a
 * reply without data yields no configuration. The loader is a lambda given to the source, so a
 * test decides when, and with what, the load is answered.
 */
#include "foundation/io/LoadingBinary.h"
#include "game/deals/DealString.h"
#include "game/deals/LevelConfig.h"
#include "shell/table/LevelConfigSource.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

namespace shell
{
namespace
{

backend::LevelConfigResponse Reply()
{
    backend::LevelConfigResponse reply;
    // The tests look for these numbers again: 501 as the predefined deal, 10 to 20 as the range of
    // random deals, and 77 as the first winning deal.
    reply.data = backend::LevelConfigData{{{{std::string(game::DealString::CheatDeck), 501}}}, {10, 20}, {{77, 88}}, 2};
    return reply;
}

/// Start-up's preload and the table's deal supply share one download, and the supply deals from its reply.
TEST(LevelConfigSourceTest, StartUpAndTheDealSupplyShareOneLoadOfTheBackendsConfiguration)
{
    int loads = 0;
    float asked = 0;
    // Keeps the completion so that the load stays open until the test calls it.
    std::function<void(LevelConfigSource::Reply)> answer;
    LevelConfigSource source([&](float timeout, auto completion) {
        ++loads;
        asked = timeout;
        answer = std::move(completion);
    });
    auto preload = source.Preload(game::LevelConfig::REQUEST_TIMEOUT);

    support::MemoryPreferences preferences;
    support::MemoryFiles files;
    foundation::LoadingBinary binary{files};
    support::RecordingLogSink sink;
    engine::Log log{sink};
    game::LevelConfig supply(preferences, binary, log, source, 12345);
    // Joins the load that Preload began; a second one would raise `loads` to 2.
    auto initialize = supply.Initialize();
    EXPECT_FALSE(preload.IsDone());
    EXPECT_FALSE(initialize.IsDone());

    // One answer finishes both tasks, with no frame turned in between.
    answer(Reply());
    EXPECT_TRUE(preload.IsDone());
    EXPECT_TRUE(initialize.IsDone());
    EXPECT_EQ(loads, 1);
    EXPECT_FLOAT_EQ(asked, game::LevelConfig::REQUEST_TIMEOUT);
    // The empty default makes a missing deal fail the comparison instead of throwing.
    EXPECT_EQ(supply.GetNextPredefinedDeal().value_or(foundation::PredefinedDeal{}).dealId, 501);
    ASSERT_TRUE(supply.CheckWinningFlag()) << "the first new game of an installation is a solvable one";
    EXPECT_EQ(supply.GetNextWinningDeal(), 77);
    const auto random = supply.GetRandomDeal();
    // Both ends of the range are allowed.
    EXPECT_TRUE(random >= 10 && random <= 20) << random;
}

TEST(LevelConfigSourceTest, AReplyWithoutDataLeavesTheSupplyWithoutConfiguration)
{
    // Two separate cases: no reply at all, and a reply whose data is absent.
    EXPECT_FALSE(LevelConfigSource::ToConfiguration(std::nullopt));
    EXPECT_FALSE(LevelConfigSource::ToConfiguration(backend::LevelConfigResponse{}));

    // Answers inside the load call itself, so the task must already be done when LoadDataPreferNew
    // returns.
    LevelConfigSource source([](float, auto completion) { completion(std::nullopt); });
    auto late = source.LoadDataPreferNew(0);
    ASSERT_TRUE(late.IsDone());
    EXPECT_FALSE(late.Result());
}

} // namespace
} // namespace shell
