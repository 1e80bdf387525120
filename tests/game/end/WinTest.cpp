/*
 * Brings games to their end and checks what follows: auto-solve, the end animation, the win
 * window, the cleared record, the counters and the lock on touches. A game gets there by a
 * recorded line of moves and the auto-solve button, by laying out full foundations, or by raising
 * OnGameWon directly. The win sequence takes many frames, so a test runs seconds of table time and
 * then reads what the fixture's win object has recorded.
 */
#include "engine/ui/Button.h"
#include "game/support/TableFixture.h"

#include <bit>
#include <fstream>
#include <sstream>

namespace game::testing
{
namespace
{

// Finds the line of a seed in the test data and returns its moves. A line holds the seed, one word
// that is read only to be passed over, and then the moves. Comment lines, other seeds and lines
// without these two fields are skipped; a seed that is not listed gives an empty list.
std::vector<std::string> WinningLine(std::int32_t seed)
{
    std::ifstream file(QUORENDIL_TEST_DATA "/winnable.txt");
    for (std::string line; std::getline(file, line);)
    {
        std::istringstream fields(line);
        std::int32_t lineSeed = 0;
        std::string word;
        if (line.front() == '#' || !(fields >> lineSeed >> word) || lineSeed != seed)
            continue;
        std::vector<std::string> moves;
        while (fields >> word)
            moves.push_back(word);
        return moves;
    }
    return {};
}

class Win : public TableFixture
{
protected:
    // Leaves the game where its columns are face up and auto-solve can take over, with half a
    // second for the last moves to settle. The seed has to be listed in the data file: for any
    // other the deal stays unplayed and nothing fails here.
    void PlayToAutoSolve(std::int32_t seed)
    {
        Deal(seed);
        for (const auto& move : WinningLine(seed))
            Play(move);
        Run(0.5);
    }
    void PressAutoSolve()
    {
        auto* button = nodes.table->Find("autoSolve/autoSolveButton")->GetComponent<engine::Button>();
        // Raises the click event itself, so the way from a touch to the button is not covered.
        button->OnClick.Raise();
    }
    std::size_t CardsResting() const
    {
        const auto end = nodes.stock->Rect().Position();
        // At rest means face down and within half a unit of the stock on both axes, so a card that
        // crosses the stock face up is not counted.
        return static_cast<std::size_t>(std::ranges::count_if(cards, [&](PlayingCard* card) {
            const auto at = card->CardTransform().Position();
            return !card->VisibleFace() && std::abs(at.x - end.x) < 0.5F && std::abs(at.y - end.y) < 0.5F;
        }));
    }
};

TEST_F(Win, AutoSolvePlaysEveryCardAndTheWinSequenceEndsInTheWinWindow)
{
    screens.window = true; // the clock stands still while the line is played
    PlayToAutoSolve(1);
    ASSERT_TRUE(controller->CheckAutoSolve());
    EXPECT_TRUE(autoSolve->Activated());
    // The three values are taken after the line is played, so the checks below see only what
    // auto-solve and the win add.
    const int scoreBefore = Game().score;
    const int stepsBefore = Game().steps;
    const int savesBefore = savedGames.saves;
    screens.window = false;
    PressAutoSolve();
    // Checked before any time runs: the lock must be taken by the click itself, leaving no gap for
    // a touch.
    EXPECT_GT(inputLock.blocker, 0);
    Run(30);

    ASSERT_TRUE(win.winWindow);
    // The window still has the record after games has let go of it, so the final numbers are read
    // from here.
    const auto& game = *win.winWindow;
    EXPECT_EQ(games.game, nullptr);
    EXPECT_FALSE(game.playing);
    EXPECT_GT(game.steps, stepsBefore); // each auto-solve move counts, but closes no step
    EXPECT_EQ(savedGames.saves, savesBefore);
    EXPECT_EQ(savedGames.deletes, 1);
    EXPECT_EQ(win.results, 1);
    EXPECT_EQ(win.giftChecks, 1);
    EXPECT_EQ(statistics.DealsCompletedCounter.Value(), 1);
    EXPECT_GT(game.score, scoreBefore);
    EXPECT_EQ(win.winParameters.at("AutoSolve_Pressed"), AnalyticsValue(std::string("Yes")));
    EXPECT_EQ(win.winParameters.at("WinAnimation"), AnalyticsValue(std::string("Square")));
    EXPECT_EQ(CardsResting(), 52U);
    EXPECT_EQ(inputLock.blocker, 0);
}

TEST_F(Win, TheBonusIsTwiceTheScoreLessTenPointsASecondWhenPositive)
{
    GameInfo game(GameMode::Classic, GameSource::random, 1, "");
    game.score = 1200;
    // 2 * 1200 - 10 * 240 is exactly 0. At 100 seconds it is 2400 - 1000 = 1400, and at 1000
    // seconds 2400 - 10000 falls below zero and is held at 0.
    game.time = 240;
    EXPECT_EQ(WinSequence::CalculateCompleteBonus(game), 0);
    game.time = 100;
    EXPECT_EQ(WinSequence::CalculateCompleteBonus(game), 1400);
    game.time = 1000;
    EXPECT_EQ(WinSequence::CalculateCompleteBonus(game), 0);
}

TEST_F(Win, AContinuedGameWithFullFoundationsRunsTheWinSequenceLockedFromItsFirstStep)
{
    games.game = std::make_shared<GameInfo>(GameMode::Classic, GameSource::winning, 7, "");
    games.game->score = 500;
    std::array<std::vector<PlayingCard*>, 4> foundations;
    for (auto* card : cards) // the ordered deck: rank by rank, each suit to its own foundation
        foundations[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(card->GetCard().suit)))].push_back(
            card);
    for (auto& pile : foundations)
        for (auto* card : pile)
            card->SetVisibleFaceSilent(true);
    // The other three arguments are empty: all 52 cards lie on the foundations, so the game is
    // already won when it is laid out.
    controller->InitializeDeck({}, {}, {}, foundations);
    EXPECT_EQ(games.game, nullptr) << "the record is cleared at once";
    EXPECT_GT(inputLock.blocker, 0) << "and touches are locked at once";
    Run(20);
    ASSERT_TRUE(win.winWindow);
    // No time was set, so the bonus is 2 * 500 - 0 = 1000, and 500 + 1000 = 1500.
    EXPECT_EQ(win.winWindow->score, 1500);
    EXPECT_EQ(savedGames.deletes, 1);
    EXPECT_EQ(win.winParameters.at("AutoSolve_Pressed"), AnalyticsValue(std::string("No")));
    EXPECT_EQ(inputLock.blocker, 0);
}

TEST_F(Win, ATapSkipsTheEndAnimationOnlyFromTwoSecondsOn)
{
    games.game = std::make_shared<GameInfo>(GameMode::Classic, GameSource::random, 7, "");
    std::array<std::vector<PlayingCard*>, 4> foundations;
    for (auto* card : cards)
    {
        card->SetVisibleFaceSilent(true);
        foundations[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(card->GetCard().suit)))].push_back(
            card);
    }
    controller->InitializeDeck({}, {}, {}, foundations);
    const auto tap = [this] {
        Touch(engine::TouchPhase::Began, Screen / 2.0F);
        Touch(engine::TouchPhase::Ended, Screen / 2.0F);
    };
    Run(1);
    tap();
    Run(0.1);
    EXPECT_LT(CardsResting(), 52U) << "a tap in the first two seconds does nothing";
    EXPECT_FALSE(win.winWindow);
    // The first tap came after 1 second; 1 + 0.1 + 2 puts the next at about 3.1 seconds, past the
    // limit of two.
    Run(2);
    tap();
    EXPECT_EQ(CardsResting(), 52U) << "later a tap brings every card to rest at once";
    // Gives the sequence time to go on from the resting cards to the window.
    Run(0.2);
    EXPECT_TRUE(win.winWindow);
    EXPECT_EQ(inputLock.blocker, 0);
}

TEST_F(Win, ADailyWinMarksItsDayOnceAndATutorialWinShowsItsOwnWindow)
{
    auto daily = std::make_shared<GameInfo>(GameMode::Classic, GameSource::daily, 20260328, "");
    daily->dailyData.date = "2026-03-28";
    games.game = daily;
    // No card is played: the sequence takes the source and the date from the record in games.
    controller->OnGameWon.Raise();
    Run(20);
    ASSERT_EQ(win.days.size(), 1U);
    EXPECT_EQ(win.days.front(), std::chrono::year(2026) / 3 / 28);
    EXPECT_EQ(savedGames.deletes, 0) << "a daily game is never saved";

    // A new record is needed, since the win before it cleared the one in games.
    games.game = std::make_shared<GameInfo>(GameMode::Classic, GameSource::daily, 20260328, "");
    games.game->dailyData.date = "2026-03-28";
    controller->OnGameWon.Raise();
    Run(20);
    EXPECT_EQ(win.days.size(), 1U) << "a replayed day is not marked again";

    games.game = std::make_shared<GameInfo>(GameMode::Classic, GameSource::tutorial, -1, "");
    controller->OnGameWon.Raise();
    Run(20);
    EXPECT_TRUE(win.tutorialWindow);
    EXPECT_EQ(statistics.DealsCompletedCounter.Value(), 2) << "the two daily wins count, the tutorial does not";
}

TEST(LinePathEndAnimation, CardsAreSpacedEvenlyRoundTheLoop)
{
    const LinePathEndAnimation square({{0, 0}, {500, 0}, {500, 500}, {0, 500}});
    // Four sides of 500 make 2000, so the path closes itself: the side from the last point back to
    // the first is counted without being listed.
    EXPECT_FLOAT_EQ(square.Length(), 2000);
    EXPECT_NEAR(square.Spacing(52), 0.0385, 1e-4);
}

} // namespace
} // namespace game::testing
