#include "game/support/TableFixture.h"

#include <fstream>
#include <sstream>

namespace game::testing
{
namespace
{

class Winnable : public TableFixture
{
};

// Every seed shipped as solvable, replayed by its line through the game's own piles and rules: each move is
// legal, and at the end every column card is face up, from where auto-solve always wins.
TEST_F(Winnable, EveryShippedSeedReachesAutoSolve)
{
    screens.window = true;
    secondsPerStep = 0;
    std::ifstream file(QUORENDIL_TEST_DATA "/winnable.txt");
    int seeds = 0;
    for (std::string line; std::getline(file, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::int32_t seed = 0;
        std::string word;
        fields >> seed >> word;
        controller->ClearDataAndResetViews();
        Deal(seed);
        while (fields >> word)
            Play(word);
        Frame(0.34);
        Frame(0.34);
        ASSERT_EQ(Game().cardsMisclicks, 0) << "seed " << seed << ": a move of its line was refused";
        ASSERT_TRUE(controller->CheckAutoSolve()) << "seed " << seed;
        ++seeds;
    }
    EXPECT_EQ(seeds, 1000);
}

} // namespace
} // namespace game::testing
