/*
 * Checks how a deal's text becomes cards, which card lists may be dealt and how a record's deal is
 * written back as text. Read passes over what it cannot use and reports no error, so IsFullDeck is
 * the step that refuses a wrong deal.
 */
#include "game/deals/DealString.h"

#include "game/model/GameInfo.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

TEST(DealStringTest, ReadsTokensOfOneAndTwoDigitRanks)
{
    EXPECT_EQ(DealString::Read("10h, 1c,13s"),
              (std::vector<Card>{{10, Suit::Hearts}, {1, Suit::Clubs}, {13, Suit::Spades}}));
    // The trailing comma adds no empty card.
    EXPECT_EQ(DealString::Read("1h,2h,"), (std::vector<Card>{{1, Suit::Hearts}, {2, Suit::Hearts}}));
}

TEST(DealStringTest, SkipsOtherCharactersAndTokensOfOtherLengths)
{
    // Upper case is skipped, so 12S keeps its two digits: rank 1 with '2' in the suit's place, read as Hearts.
    EXPECT_EQ(DealString::Read("12S"), (std::vector<Card>{{1, Suit::Hearts}}));
    // Only 1h and 2d come through; the empty token, 1234d with its four digits and the lone x give
    // no card.
    EXPECT_EQ(DealString::Read("1h,,1234d, x ,2d"), (std::vector<Card>{{1, Suit::Hearts}, {2, Suit::Diamonds}}));
    EXPECT_TRUE(DealString::Read("").empty());
}

TEST(DealStringTest, OnlyAWholeDeckCanBeDealt)
{
    const auto deck = DealString::Read(DealString::CheatDeck);
    EXPECT_TRUE(DealString::IsFullDeck(deck));

    // Each copy breaks one rule: a card repeated with the count still 52, then 51 cards, 53 cards,
    // a rank of 14 and a suit that no card has.
    auto repeated = deck;
    repeated.back() = repeated.front();
    auto short_ = deck;
    short_.pop_back();
    auto longer = deck;
    longer.push_back(deck.front());
    auto outOfRange = deck;
    outOfRange.front().rank = 14;
    auto strangeSuit = deck;
    strangeSuit.front().suit = static_cast<Suit>(16);
    for (const auto& cards : {repeated, short_, longer, outOfRange, strangeSuit})
        EXPECT_FALSE(DealString::IsFullDeck(cards));
}

TEST(DealStringTest, ADealIsWrittenOutInUpperCaseForReports)
{
    GameInfo seeded(GameMode::Classic, GameSource::random, 0, "");
    const auto text = DealString::GetSerializedDealByGameInfo(seeded); // seed 0 deals 10d, 11d, 11h, 8d, ... 1s
    EXPECT_TRUE(text.starts_with("10D, JD, JH, 8D, 4D, 8S, QS, 7S, KS, 6C, 6D, AS, ")) << text;
    // 51 commas part 52 cards, so none follows the last.
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 51);

    // A predefined deal is copied as the text it was given, in its own case and without being a
    // whole deck.
    GameInfo predefined(GameMode::Classic, GameSource::predefined, 9, "1h, 2h");
    support::FakeScreen clipboard;
    DealString::CopyDealToClipBoard(predefined, clipboard);
    EXPECT_EQ(clipboard.clipboard, "1h, 2h");
}

} // namespace
} // namespace game
