#include "game/support/SameTable.h"
#include "game/support/TableFixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

struct ScoreCase
{
    std::int32_t seed = 0;
    std::vector<std::string> moves;
    std::vector<int> scores;
};

std::vector<ScoreCase> ReadScoreCases()
{
    std::ifstream file(QUORENDIL_TEST_DATA "/scores.txt");
    std::vector<ScoreCase> cases;
    for (std::string line; std::getline(file, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        ScoreCase scoreCase;
        std::string word;
        fields >> scoreCase.seed >> word;
        while (fields >> word && word != "|")
            scoreCase.moves.push_back(word);
        for (int score = 0; fields >> score;)
            scoreCase.scores.push_back(score);
        cases.push_back(std::move(scoreCase));
    }
    return cases;
}

class Scores : public TableFixture
{
};

// Each game of the worked cases, played through the real piles and controller with the clock held still,
// gives the worked score after every step: draws, turn-backs, moves between every kind of pile.
TEST_F(Scores, EveryStepOfTheWorkedGames)
{
    const auto cases = ReadScoreCases();
    ASSERT_EQ(cases.size(), 24U);
    screens.window = true; // the clock stands still, as the worked scores have no time penalty
    for (const auto& scoreCase : cases)
    {
        controller->ClearDataAndResetViews();
        Deal(scoreCase.seed);
        std::vector<int> scores;
        for (const auto& move : scoreCase.moves)
            for (const int score : Play(move))
                scores.push_back(score);
        EXPECT_EQ(scores, scoreCase.scores) << "seed " << scoreCase.seed;
        EXPECT_EQ(Game().steps, static_cast<int>(scores.size()));
        EXPECT_EQ(controller->Piles().CardCount(), 52);
    }
}

// Undoing a whole worked game step by step passes back through every table it showed, down to the deal.
TEST_F(Scores, UndoingAWholeGamePassesBackThroughEveryEarlierTable)
{
    screens.window = true;
    secondsPerStep = 0.02;
    for (const auto& scoreCase : ReadScoreCases())
    {
        controller->ClearDataAndResetViews();
        Deal(scoreCase.seed);
        std::vector<TableSnapshot> tables{controller->Snapshot()};
        for (const auto& move : scoreCase.moves)
        {
            const int draws = move.front() == 'S' ? std::max(1, std::atoi(move.c_str() + 1)) : 0;
            for (int i = 0; i < std::max(draws, 1); ++i)
            {
                Play(draws > 0 ? "S" : move);
                tables.push_back(controller->Snapshot());
            }
        }
        ASSERT_TRUE(Game().playing) << "seed " << scoreCase.seed << " is not won";
        while (tables.size() > 1)
        {
            tables.pop_back();
            ASSERT_TRUE(Undo()) << "seed " << scoreCase.seed << ", " << tables.size() << " left";
            Run(0.02);
            ASSERT_TRUE(SameTable(controller->Snapshot(), tables.back()))
                << "seed " << scoreCase.seed << ", back to step " << tables.size() - 1;
        }
        EXPECT_FALSE(Undo());
    }
}

} // namespace
} // namespace game::testing
