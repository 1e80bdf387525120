/*
 * Runs the game manager through new, winnable, replayed, continued and cleared games on the shared
 * fixture, and checks the current record, the cards on the table and what the fakes recorded. A
 * load call runs at once up to its first wait and returns a flow; Finish carries that flow to its
 * end, so checks placed between the two see the half-started game. Clearing is checked by holding
 * on to the old record and seeing what still reaches it.
 */
#include "game/deals/DealString.h"
#include "game/support/DealReplay.h"
#include "game/support/GameManagerFixture.h"
#include "game/support/SameTable.h"

namespace game::testing
{
namespace
{

using GameManagerTest = GameManagerFixture;

TEST_F(GameManagerTest, ANewGameOfAFreshInstallationIsSolvableAndDealtAfterTheViewShowsAndAFrame)
{
    Configure({812, 9});
    auto flow = manager->LoadNewGame();
    // Both view steps are recorded before Finish, so hiding and showing happen in the part of the
    // flow that runs inside the call.
    EXPECT_EQ(views.steps, (std::vector<std::string>{"hide", "show game"}));
    ASSERT_TRUE(manager->CurrentGame());
    EXPECT_EQ(manager->CurrentGame()->gameSource, GameSource::winning);
    EXPECT_EQ(manager->CurrentGame()->seed, 812);
    EXPECT_EQ(CardsOnTable(), 0); // the record comes first, the cards after a frame
    Finish(std::move(flow));
    EXPECT_EQ(CardsOnTable(), 52);
    // The expected table comes from a replay of seed 812 with no moves played, so it must match
    // the dealt one card for card.
    EXPECT_TRUE(SameTable(controller->Snapshot(), DealReplay(812).Table()));
    EXPECT_EQ(topBar.shown, std::vector<bool>{true});
    EXPECT_EQ(savedGames.saves, 1);
    EXPECT_EQ(statistics.DealsWinningStartedCounter.Value(), 1);
}

// The predefined deal wins over the queued seed 812, which is served only by the second load.
TEST_F(GameManagerTest, APredefinedDealComesFirstAndCountsAsGivenOnlyOnceItsViewShows)
{
    Configure({812}, {{std::string(DealString::CheatDeck), 4001}});
    // A fresh, uncompleted result holds the flow at the point where it waits for the view, until
    // TrySetResult lets it go on.
    views.showing = {};
    auto neverShown = manager->LoadNewGame();
    // The record already names its source while the view is still pending.
    EXPECT_EQ(manager->CurrentGame()->gameSource, GameSource::predefined);
    views.showing.TrySetResult();
    Finish(std::move(neverShown));
    EXPECT_EQ(CardsOnTable(), 52);
    EXPECT_EQ(manager->CurrentGame()->deal, DealString::CheatDeck);
    EXPECT_EQ(manager->CurrentGame()->seed, 4001);
    EXPECT_FALSE(supply.HasNextPredefinedDeal());
    Finish(manager->LoadNewGame());
    EXPECT_EQ(manager->CurrentGame()->gameSource, GameSource::winning); // the counter was not raised for it
}

// The view is never completed here, so even after a frame the supply must still offer deal 4001; a
// deal counted too early would be lost to a player who never saw it.
TEST_F(GameManagerTest, APredefinedDealWhoseViewNeverShowsComesAgain)
{
    Configure({}, {{std::string(DealString::CheatDeck), 4001}});
    views.showing = {};
    auto flow = manager->LoadNewGame(); // left waiting on the view
    Frame();
    EXPECT_TRUE(supply.HasNextPredefinedDeal());
    EXPECT_EQ(supply.GetNextPredefinedDeal()->dealId, 4001);
}

TEST_F(GameManagerTest, AWinnableDealFallsBackToARandomOneWhenNoneIsLeft)
{
    // A single seed is configured, so the first call uses up the supply and the second has to fall
    // back.
    Configure({812});
    Finish(manager->LoadWinningGame());
    EXPECT_EQ(manager->CurrentGame()->gameSource, GameSource::winning);
    EXPECT_EQ(views.steps, std::vector<std::string>{"show game"}); // no view is hidden first
    Finish(manager->LoadWinningGame());
    EXPECT_EQ(manager->CurrentGame()->gameSource, GameSource::random);
    EXPECT_NE(manager->CurrentGame()->seed, 812);
    // The one fallback has raised the stored counter from nothing to 1; the winnable game before
    // it left the counter alone.
    EXPECT_EQ(preferences.GetInt("random-game-counter"), 1);
}

TEST_F(GameManagerTest, AReplayDealsTheSameSeedAgainAsARestartAfterItsInterstitial)
{
    Configure({});
    Finish(manager->LoadNewGame());
    const auto first = manager->CurrentGame();
    first->dailyGameContext = std::make_shared<DailyGameContext>();
    // Gives the first record a value that tells the two games apart: 4 must turn up as Moves_Count
    // in the restart event, which therefore describes the game that ended, while the new record
    // begins at 0 steps.
    first->AddStep(4);
    // Taken before the replay, which clears and lays out the same table again.
    const auto dealt = controller->Snapshot();
    Finish(manager->ReplayActiveGame("gameRestartRegular"));
    const auto replay = manager->CurrentGame();
    // A replay makes a new record instead of resetting the old one; the seed and the daily context
    // are carried over, and the context is the same shared object.
    EXPECT_NE(replay, first);
    EXPECT_EQ(replay->seed, first->seed);
    EXPECT_EQ(replay->gameStartType, GameStartType::Restart);
    EXPECT_EQ(replay->dailyGameContext, first->dailyGameContext);
    EXPECT_EQ(replay->steps, 0);
    EXPECT_FALSE(first->playing);
    EXPECT_EQ(ads.placements, std::vector<std::string>{"gameRestartRegular"});
    EXPECT_TRUE(SameTable(controller->Snapshot(), dealt));
    EXPECT_EQ(CardsOnTable(), 52);
    ASSERT_FALSE(analytics.sent.empty());
    EXPECT_EQ(analytics.sent.back().name, "Game_Deal_Restarted");
    EXPECT_EQ(std::get<std::int32_t>(analytics.sent.back().parameters.at("Moves_Count")), 4);
}

TEST_F(GameManagerTest, AReplayOfADealStringUsesItsTextAndABlankPlacementShowsNoAd)
{
    // The record is made and the deal started by hand, without a load flow, so the fixture's
    // current game has to be pointed at the new record before dealing.
    manager->InitializeGameInfo(GameSource::random, -13, std::string(DealString::CheatDeck));
    games.game = record.CurrentGame();
    manager->StartNewGame(DealString::CheatDeck);
    // Gives the dealing time to end, so that the snapshot holds the full table.
    Run(0.6);
    const auto dealt = controller->Snapshot();
    // Shows that the table was laid from the deal text and not from the seed passed beside it.
    EXPECT_EQ(dealt.columns[0].front().card, Card(1, Suit::Hearts));
    // Two spaces, not an empty string: a placement of nothing but whitespace has to count as none.
    Finish(manager->ReplayActiveGame("  "));
    EXPECT_TRUE(ads.placements.empty());
    EXPECT_EQ(manager->CurrentGame()->deal, DealString::CheatDeck);
    EXPECT_TRUE(SameTable(controller->Snapshot(), dealt));
}

TEST_F(GameManagerTest, AContinuedGameLaysItsPilesOutAsSavedWithoutCountingAStart)
{
    DealReplay replay(5);
    // Three draws from the stock give a table that differs from the fresh deal of seed 5, so a
    // manager that dealt again from the seed would fail the comparison.
    replay.Play("S3");
    GameData data;
    data.table = replay.Table();
    data.gameInfo.seed = 5;
    data.gameInfo.steps = 3;
    data.gameInfo.time = 40;
    Finish(manager->ContinueGame(data));
    EXPECT_TRUE(SameTable(controller->Snapshot(), replay.Table()));
    EXPECT_EQ(manager->CurrentGame()->gameStartType, GameStartType::Continue);
    EXPECT_EQ(manager->CurrentGame()->steps, 3);
    // The saved 40 s plus about 0.6 s that pass while the flow finishes give 40.6.
    EXPECT_NEAR(manager->CurrentGame()->timeFull, 40.6, 0.05); // the clock goes on from the saved time
    EXPECT_EQ(statistics.DealsStartedCounter.Value(), 0);
    EXPECT_EQ(savedGames.saves, 0); // nothing is written until the next step
}

TEST_F(GameManagerTest, ClearingEndsTheRecordAndGivesEveryCardBack)
{
    Finish(manager->LoadNewGame());
    // Keeps the old record alive after the manager lets go of it, so its state can still be read.
    const auto game = manager->CurrentGame();
    manager->ClearData();
    EXPECT_FALSE(manager->CurrentGame());
    EXPECT_FALSE(game->playing);
    EXPECT_EQ(CardsOnTable(), 0);
    EXPECT_TRUE(pool->Spawned().empty());
    boosters.used.Raise(BoosterType::Hint);
    EXPECT_EQ(game->hintUsed, 0); // the old record no longer counts boosters
}

TEST_F(GameManagerTest, AClearedRecordStillShowsItsChangesOnTheTopBarUntilTheNextOne)
{
    Finish(manager->LoadNewGame());
    const auto won = manager->CurrentGame();
    std::vector<std::int32_t> shown;
    // The subscription is held to the end of the test; its name hides the fixture member topBar.
    const auto topBar =
        controller->OnGameInfoChangedEvent.Subscribe([&](GameInfo& info) { shown.push_back(info.score); });
    // Unlike ClearData, this is expected to drop only the current record and leave its change
    // notifications connected, so that points added afterwards still reach the listener.
    manager->ClearGameInfo(); // as a win does, before its bonus
    won->AddScore(1400);
    EXPECT_EQ(shown, std::vector<std::int32_t>{1400});

    Finish(manager->LoadNewGame());
    // Forgets whatever loading the new game reported, so that only a change to the old record
    // could fill the list again.
    shown.clear();
    won->AddScore(5);
    EXPECT_TRUE(shown.empty()); // the next record took the top bar over
}

TEST_F(GameManagerTest, UsedBoostersAreCountedOnTheRecordAndReported)
{
    Finish(manager->LoadNewGame());
    // The Back booster is the undo: it raises undoUsed and is reported under the undo event.
    boosters.used.Raise(BoosterType::Back);
    EXPECT_EQ(manager->CurrentGame()->undoUsed, 1);
    ASSERT_EQ(analytics.sent.back().name, "Game_Undo_Used");
    const auto& parameters = analytics.sent.back().parameters;
    EXPECT_EQ(std::get<std::int32_t>(parameters.at("Indicator_BeforeUse")), 0);
    EXPECT_EQ(std::get<std::string>(parameters.at("Game_Mode")), "Random");
}

TEST_F(GameManagerTest, FocusChangesAreReportedOutsideTheTutorial)
{
    Finish(manager->LoadNewGame());
    scenes.SetFocus(false);
    scenes.SetFocus(true);
    // The whole list is compared, so loading the game must not have added a session report of its
    // own.
    EXPECT_EQ(session.reports, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(GameManagerTest, PooledCardsComeBackActiveStillAndAtUnitScaleWithTheirSavedSide)
{
    auto first = initializer->SpawnDeckOfCards(std::vector<PlayingCardData>{{Card(1, Suit::Clubs), true}});
    // Leaves the card enlarged as well as face up, so that its next use has something to reset.
    first.front()->CardTransform().SetLocalScale(glm::vec3(1.4F));
    initializer->ClearPool();
    // Clearing the pool switches the card off but does not destroy it, which is why the pointer
    // may still be read here.
    EXPECT_FALSE(first.front()->GetNode().ActiveSelf());
    const auto again = initializer->SpawnDeckOfCards(std::vector<PlayingCardData>{{Card(2, Suit::Spades), false}});
    ASSERT_EQ(again.front(), first.front()); // the same object, reused
    EXPECT_TRUE(again.front()->GetNode().ActiveSelf());
    EXPECT_EQ(again.front()->CardTransform().LocalScale(), glm::vec3(1));
    EXPECT_FALSE(again.front()->VisibleFace());
    EXPECT_EQ(again.front()->GetCard(), Card(2, Suit::Spades));
    EXPECT_EQ(initializer->GenerateDeckOfCards(GameMode::Classic).size(), 52u);
    // The reused card and the 52 of the generated deck are all out at once: 1 + 52 = 53.
    EXPECT_EQ(pool->Spawned().size(), 53u);
}

} // namespace
} // namespace game::testing
