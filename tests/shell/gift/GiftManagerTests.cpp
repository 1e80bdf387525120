/*
 * Checks the gift for the third won deal: the hints are granted once, the claim is kept in the
 * preferences, and the panel shows on the wins up to the grant. The manager reads the number of
 * won deals from outside, so the counter has to go up before CheckForGift is called, as Win does.
 */
#include "foundation/notifications/ICompletedDeals.h"
#include "shell/gift/GiftManager.h"
#include "shell/gift/IGiftBoosters.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

namespace shell::testing
{

namespace
{

// Sums up the amounts granted and fails the test if a booster other than the hint is given.
class Boosters final : public IGiftBoosters
{
public:
    void AddBoostersQuietly(game::BoosterType type, int amount) override
    {
        EXPECT_EQ(type, game::BoosterType::Hint);
        added += amount;
    }
    int added = 0;
};

class Completed final : public foundation::ICompletedDeals
{
public:
    int DealsCompleted() override { return count; }
    int count = 0;
};

class Gift : public ::testing::Test
{
protected:
    // Replaces the manager but keeps the preferences and the counter, so a second call acts as a
    // new run of the game. The switch and the panel go in as functions over the fixture's fields,
    // so `enabled` can change later.
    GiftManager& Make(const char* config = R"({"data": {"gifts": [{"giftType": 0, "amount": 5}]}})")
    {
        manager = std::make_unique<GiftManager>(
            GiftManager::Needs{preferences,
                               completed,
                               boosters,
                               [this] { return enabled; },
                               {[] { return nullptr; }, [this](bool show) { showPanel = show; }}});
        // A null config becomes a missing one, a different case from an empty text.
        manager->Initialize(config ? std::optional<std::string>(config) : std::nullopt);
        return *manager;
    }
    /// A won deal as the win sequence reports it: the counter first, then the gift.
    void Win()
    {
        ++completed.count;
        manager->CheckForGift();
    }

    support::MemoryPreferences preferences;
    Completed completed;
    Boosters boosters;
    bool enabled = true;
    bool showPanel = false;
    std::unique_ptr<GiftManager> manager;
};

} // namespace

TEST_F(Gift, TheThirdWinGrantsTheHintsOnceAndLaterWinsShowNoPanel)
{
    auto& gift = Make();
    for (int won = 1; won <= 2; ++won)
    {
        Win();
        EXPECT_TRUE(showPanel);
        EXPECT_EQ(boosters.added, 0);
        EXPECT_FALSE(gift.Claimed());
    }
    Win();
    EXPECT_TRUE(showPanel);
    EXPECT_EQ(boosters.added, 5);
    EXPECT_EQ(preferences.GetInt("gift_claimed"), 1);
    Win();
    EXPECT_FALSE(showPanel) << "a claimed gift takes no part in the win screen";
    EXPECT_EQ(boosters.added, 5);
    Make(); // a new run reads the claim
    Win();
    EXPECT_EQ(boosters.added, 5);
}

TEST_F(Gift, SwitchedOffItNeitherGrantsNorShowsItsPanel)
{
    Make();
    Win();
    ASSERT_TRUE(showPanel);
    enabled = false; // switched off after the first win: the panel would fill to a gift never given
    for (int won = 2; won <= 5; ++won)
    {
        Win();
        EXPECT_FALSE(showPanel);
    }
    EXPECT_EQ(boosters.added, 0);
    // The fifth win is well past the third, yet no claim is stored while the gift is off.
    EXPECT_FALSE(manager->Claimed());
}

TEST_F(Gift, APlayerPastThreeWinsStillGetsAnUnclaimedGift)
{
    // The next win is the seventh, so the gift is due from three wins on and not at exactly three.
    completed.count = 6;
    Make();
    Win();
    EXPECT_EQ(boosters.added, 5);
    EXPECT_TRUE(manager->Claimed());
}

TEST_F(Gift, ADamagedConfigGrantsNothingButStillClaims)
{
    // The cast gives the list one element type; a bare nullptr beside the texts would not compile.
    // In the last two configs each entry is dropped by itself, for an unknown type, a negative
    // amount, a type given as text or a fractional amount.
    for (const char* config :
         {static_cast<const char*>(nullptr), "", "{\"data\": 3}", "[1, 2]",
          R"({"data": {"gifts": [{"giftType": 7, "amount": 5}, {"giftType": 0, "amount": -2}]}})",
          R"({"data": {"gifts": [{"giftType": "0", "amount": 5}, {"giftType": 0, "amount": 1.5}]}})"})
    {
        SCOPED_TRACE(config ? config : "missing");
        // Clears the claim of the round before, which would otherwise keep the next config from
        // being tried.
        preferences = support::MemoryPreferences();
        boosters.added = 0;
        // Two wins so far, so the single Win below is the third.
        completed.count = 2;
        Make(config);
        EXPECT_TRUE(manager->GetGift().empty());
        Win();
        EXPECT_EQ(boosters.added, 0);
        EXPECT_TRUE(manager->Claimed());
    }
}

} // namespace shell::testing
