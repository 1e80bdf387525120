/*
 * Checks which deal a day gets: the one from the loaded list if that has a valid entry for the
 * day, otherwise one made from the date. The request is a function passed in by the test, which
 * answers at once, so no frames or network are needed.
 */
#include "shell/daily/DailyChallenge.h"

#include <gtest/gtest.h>

namespace shell
{
namespace
{

using namespace std::chrono;

backend::DailyChallengeDaily Entry(std::string id, std::string date, std::int32_t dealId)
{
    return {std::move(id), std::move(date), dealId};
}

TEST(DailyChallengeTest, ADayWithoutEntryDealsFromItsDate)
{
    const DailyChallenge daily([](float, auto completion) { completion(std::nullopt); });
    // The number is the date's digits, 2024 * 10000 + 3 * 100 + 5 = 20240305, and the id "-1" goes
    // with a day that has no entry.
    EXPECT_EQ(daily.GetDailyChallengeData(2024y / 3 / 5), (game::Daily{"-1", "2024-03-05", 20240305}));
    EXPECT_EQ(daily.GetDailyChallengeData(2023y / 12 / 31).dealId, 20231231);
    EXPECT_EQ(daily.GetDailyChallengeData(2024y / 2 / 29).date, "2024-02-29");
}

TEST(DailyChallengeTest, TheListsEntriesHoldForTheirDaysAndBadOnesAreSkipped)
{
    backend::DailyChallengeResponse response;
    response.data = backend::DailyChallengeData{std::vector{
        Entry("a1", "2024-03-05", 777),
        Entry("dup", "2024-03-05", 888), // the first entry of a day holds
        Entry("bad", "2024-3-06", 1),    // not "yyyy-MM-dd"
        Entry("bad", "2024-02-30", 2),   // no such day
        Entry("bad", "2024-03-07 ", 3),  // trailing text
        Entry("b2", "2024-02-29", 4),
    }};
    response.data->dailies->push_back({std::nullopt, std::nullopt, 5}); // a date that is absent
    float asked = 0;
    DailyChallenge daily([&](float timeout, auto completion) {
        asked = timeout;
        completion(response);
    });
    auto load = daily.Initialize();
    // The completion runs inside the request itself, so the load is over when Initialize returns.
    ASSERT_TRUE(load.IsDone());
    EXPECT_FLOAT_EQ(asked, DailyChallenge::REQUEST_TIMEOUT);
    // Of seven entries two stay: the first for 5 March and the one for 29 February.
    EXPECT_EQ(daily.Count(), 2U);
    EXPECT_EQ(daily.GetDailyChallengeData(2024y / 3 / 5), (game::Daily{"a1", "2024-03-05", 777}));
    // The entry meant for this day was skipped for its format, so the day falls back to its date.
    EXPECT_EQ(daily.GetDailyChallengeData(2024y / 3 / 6), (game::Daily{"-1", "2024-03-06", 20240306}));
    EXPECT_EQ(daily.GetDailyChallengeData(2024y / 2 / 29).id, "b2");
}

TEST(DailyChallengeTest, TheStrictReadingServesTheWonDayToo)
{
    EXPECT_EQ(game::Daily::ParseDate("2024-03-05"), 2024y / 3 / 5);
    for (const char* text : {"", "2024-3-5", "2024-13-01", "2023-02-29", "2024-03-05x", "05-03-2024"})
        EXPECT_EQ(game::Daily::ParseDate(text), std::nullopt) << text;
}

} // namespace
} // namespace shell
