/*
 * Writes a game in progress to a binary record, reads it back and judges whether it can be
 * continued. Nothing in the record names its fields, so `Save` and `Load` must go through them in
 * the same order. Reading checks only the structure; the cards and the source are judged by
 * `Validate`, which the caller runs afterwards.
 */
#include "game/save/GameData.h"

#include "engine/core/DateTime.h"
#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"
#include "game/deals/DealString.h"
#include "game/save/PlayingCardData.h"

#include <algorithm>

namespace game
{

namespace
{

using Pile = std::vector<TableCard>;

void WritePile(foundation::BinaryWriter& writer, const Pile& pile)
{
    // The count comes first because the records have no end mark; an empty pile is just a count of
    // 0.
    writer.Write(static_cast<std::int32_t>(pile.size()));
    for (const auto& card : pile)
        PlayingCardRecord::Save(writer, card);
}

template <std::size_t Count>
void WritePiles(foundation::BinaryWriter& writer, const std::array<Pile, Count>& piles)
{
    // The number of piles is fixed by the array type, 7 for the columns and 4 for the foundations,
    // and is stored so that `ReadPiles` can compare it.
    writer.Write(static_cast<std::int32_t>(Count));
    for (const auto& pile : piles)
        WritePile(writer, pile);
}

Pile ReadPile(foundation::BinaryReader& reader)
{
    Pile pile(static_cast<std::size_t>(reader.ReadCount(PlayingCardRecord::Size)));
    for (auto& card : pile)
        card = PlayingCardRecord::Load(reader);
    return pile;
}

/// The table has seven columns and four foundations; a saved game with any other number is not one of ours.
template <std::size_t Count>
void ReadPiles(foundation::BinaryReader& reader, std::array<Pile, Count>& piles)
{
    // Checked before any pile is read, since a different count would make the reader take cards
    // for pile counts or the reverse.
    if (reader.ReadInt32() != static_cast<std::int32_t>(Count))
        throw foundation::BinaryReadError("The saved table has a wrong number of piles");
    for (auto& pile : piles)
        pile = ReadPile(reader);
}

std::vector<Card> AllCards(const TableSnapshot& table)
{
    std::vector<Card> cards;
    const auto collect = [&cards](const Pile& pile) {
        for (const auto& card : pile)
            cards.push_back(card.card);
    };
    collect(table.stock);
    collect(table.waste);
    std::ranges::for_each(table.columns, collect);
    std::ranges::for_each(table.foundations, collect);
    return cards;
}

bool IsContinuable(const GameInfoData& info)
{
    // A daily game depends on its date, so one whose date does not parse is refused; other sources
    // are left to `IsSavedSource`.
    if (info.gameSource == GameSource::daily)
        return engine::DateTime::Parse(info.dailyData.date, "yyyy-MM-dd").has_value();
    return IsSavedSource(info.gameSource);
}

} // namespace

GameData::GameData(const TableSnapshot& piles, const GameInfo& info) : gameInfo(GameInfoData::From(info)), table(piles)
{
}

void GameData::Save(foundation::BinaryWriter& writer, const TableSnapshot& piles, const GameInfo& info)
{
    // This version covers the table layout only. The game record follows with a version byte of
    // its own, so the data starts with 0 and then 6.
    writer.WriteByte(VERSION);
    GameInfoData::Save(writer, info);
    WritePile(writer, piles.stock);
    WritePile(writer, piles.waste);
    WritePiles(writer, piles.columns);
    WritePiles(writer, piles.foundations);
}

GameData GameData::Load(foundation::BinaryReader& reader)
{
    GameData data;
    reader.ReadByte(); // the version: every version so far has the same fields
    data.gameInfo = GameInfoData::Load(reader);
    // Separate statements fix the reading order: stock, waste, columns, foundations, as in `Save`.
    data.table.stock = ReadPile(reader);
    data.table.waste = ReadPile(reader);
    ReadPiles(reader, data.table.columns);
    ReadPiles(reader, data.table.foundations);
    return data;
}

bool GameData::Validate(std::size_t needCardCount) const
{
    const auto cards = AllCards(table);
    if (cards.size() != needCardCount || !IsContinuable(gameInfo))
        return false;
    // The check for a full deck applies only when a whole deck is asked for; with any other
    // `needCardCount` the matching number is enough, and duplicates are not looked for.
    return needCardCount != DealString::DeckSize || DealString::IsFullDeck(cards);
}

} // namespace game
