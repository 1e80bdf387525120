/*
 * Holds the seeded shuffle to exact known orders, since the same seed has to deal the same cards
 * every time. Lists of numbers check the algorithm, and a data file of deals checks it on a full
 * deck. The remaining tests cover the random sources at their range limits and the text form of a
 * dictionary.
 */
#include "foundation/collections/ListExtensions.h"
#include "foundation/collections/SharedRandom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace foundation
{
namespace
{

// Each value equals its own index, so after a shuffle values[i] tells which position the item at i
// came from.
std::vector<int> Iota(int count)
{
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(ShuffleListBySeed, GivesTheKnownOrders)
{
    struct Case
    {
        std::int32_t seed;
        int count;
        std::vector<int> expected;
    };
    // The expected orders are literal values and not computed here, so a change in the generator
    // or in the order of its draws shows up. Seeds 1 and -1 share one order because the sign of
    // the seed makes no difference.
    const std::vector<Case> cases{
        {1, 10, {3, 2, 6, 8, 0, 7, 4, 9, 5, 1}},
        {-1, 10, {3, 2, 6, 8, 0, 7, 4, 9, 5, 1}},
        {0, 10, {7, 8, 1, 0, 6, 2, 9, 5, 4, 3}},
        {1, 52, {13, 7, 25, 41, 35, 2,  22, 49, 0, 36, 12, 21, 5,  51, 40, 39, 26, 38, 42, 18, 50, 24, 27, 34, 46, 30,
                 11, 4, 47, 1,  19, 16, 31, 23, 8, 48, 29, 17, 45, 32, 44, 33, 9,  28, 6,  20, 37, 10, 43, 15, 3,  14}},
    };
    for (const auto& c : cases)
    {
        auto values = Iota(c.count);
        ShuffleListBySeed(values, c.seed);
        EXPECT_EQ(values, c.expected) << "seed " << c.seed;
    }
}

// The lowest 32-bit number has no positive counterpart: -2147483648 would need 2147483648, one
// more than fits. The shuffle has to treat it as 2147483647 instead of negating it.
TEST(ShuffleListBySeed, TheLowestSeedShufflesLikeTheHighest)
{
    auto lowest = Iota(52);
    auto highest = Iota(52);
    ShuffleListBySeed(lowest, std::numeric_limits<std::int32_t>::min());
    ShuffleListBySeed(highest, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(lowest, highest);
}

TEST(ShuffleListBySeed, LeavesShortListsAloneAndMovesEveryItemOfLongerOnes)
{
    std::vector<int> empty;
    std::vector<int> one{7};
    ShuffleListBySeed(empty, 3);
    ShuffleListBySeed(one, 3);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    // Position i starts with the value i, so an item that stayed put would show up as an equal
    // pair.
    auto values = Iota(30);
    ShuffleListBySeed(values, 12345);
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(values[static_cast<std::size_t>(i)], i);
}

// The ordered deck: rank outer from Ace to King, suits inner in the order hearts, clubs, diamonds, spades.
std::vector<std::string> OrderedDeck()
{
    // A card lies at (rank - 1) * 4 plus its suit's place: 5d is at 4 * 4 + 2 = 18. The deals
    // depend on this starting order, because the shuffle moves positions and knows nothing of
    // cards.
    std::vector<std::string> deck;
    for (int rank = 1; rank <= 13; ++rank)
        for (const char suit : {'h', 'c', 'd', 's'})
            deck.push_back(std::to_string(rank) + suit);
    return deck;
}

std::string Join(const std::vector<std::string>& cards)
{
    std::string text;
    // The text is empty only before the first card, so the comma goes between cards and not in
    // front.
    for (const auto& card : cards)
        text += (text.empty() ? "" : ",") + card;
    return text;
}

TEST(ShuffleListBySeed, DealsEverySeedOfTheWorkedCases)
{
    std::ifstream file(QUORENDIL_TEST_DATA "/deals.txt");
    ASSERT_TRUE(file) << "deals.txt is missing";
    int checked = 0;
    for (std::string line; std::getline(file, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        const auto bar = line.find(" | ");
        // A line without the separator ends the test here; going on would cut the seed and the
        // cards at a wrong place.
        ASSERT_NE(bar, std::string::npos) << line;
        const auto seed = static_cast<std::int32_t>(std::stoll(line.substr(0, bar)));
        auto deck = OrderedDeck();
        ShuffleListBySeed(deck, seed);
        // The separator is three characters long, so the cards begin at bar + 3.
        EXPECT_EQ(Join(deck), line.substr(bar + 3)) << "seed " << seed;
        ++checked;
    }
    // A file with nothing but blank lines and remarks would pass the loop unchecked; this makes it
    // fail.
    EXPECT_GT(checked, 10);
}

TEST(SeededRandom, RefusesAnEmptyRangeTurnedInsideOut)
{
    SeededRandom random(5);
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
    // Equal bounds are allowed and give that bound, although the upper one is otherwise excluded.
    EXPECT_EQ(random.Next(4, 4), 4);
}

TEST(SeededRandom, SpansRangesWiderThanThe32BitOnes)
{
    SeededRandom random(9);
    for (int i = 0; i < 1000; ++i)
    {
        // The span here is 4294967295, which does not fit a signed 32-bit number, so the
        // difference of the bounds needs a wider type.
        const auto value =
            random.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        EXPECT_LT(value, std::numeric_limits<std::int32_t>::max());
    }
}

TEST(SharedRandom, PicksNothingFromAnEmptyRangeAndKeepsTheSource)
{
    SharedRandom random(42);
    EXPECT_FALSE(random.GetRandom(std::vector<int>{}).has_value());
    const std::map<int, char> one{{5, 'x'}};
    EXPECT_EQ(random.GetRandom(one)->first, 5);

    const std::vector<int> source = Iota(8);
    const auto shuffled = random.GetShuffled(source);
    EXPECT_EQ(source, Iota(8));
    // The same items must all be there; the next check shows that their order did change, while
    // the source above kept its own.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), source.begin()));
    EXPECT_NE(shuffled, source);
}

TEST(DictionaryToString, WritesQuotedPairsWithoutBraces)
{
    const std::map<std::string, int> single{{"a", 1}};
    const std::map<std::string, int> two{{"a", 1}, {"b", 2}};
    const std::map<std::string, int> empty;
    EXPECT_EQ(DictionaryToString(&single), "\"a\": \"1\"");
    EXPECT_EQ(DictionaryToString(&two), "\"a\": \"1\", \"b\": \"2\"");
    EXPECT_EQ(DictionaryToString(&empty), "");
    using Dictionary = std::map<std::string, int>;
    // A bare nullptr gives the compiler nothing to deduce the dictionary type from, so it is named
    // here.
    EXPECT_EQ(DictionaryToString<Dictionary>(nullptr), "null");
}

} // namespace
} // namespace foundation
