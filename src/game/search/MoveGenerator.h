#pragma once

#include "game/rules/PlacementRules.h"
#include "game/search/NodeStore.h"
#include "game/search/PackedPosition.h"
#include "game/search/PositionHash.h"

#include <array>
#include <bit>
#include <cstdint>

namespace game
{

/// One move out of a position, as the generator hands it over.
struct GeneratedMove
{
    const PackedPosition& target;
    std::uint64_t hash;
    std::uint8_t moveCard; // the card byte of the moved card; for a run, its lowest card
    std::uint8_t flags;
};

/// The moves of a position in their fixed order, which decides ties in the ranking: foundation tops of rank 3
/// or more back to the columns, then each free card (lowest first) to its foundation and to the columns, then
/// each column's face-up cards, lowest first, to the foundation (its top only) and to the other columns.
class MoveGenerator
{
public:
    template <typename Sink>
    static void Generate(const PackedPosition& position, std::uint64_t hash, Sink&& sink)
    {
        MoveGenerator generator(position, hash);
        generator.FromFoundations(sink);
        generator.FromFreeCards(sink);
        for (int column = 0; column < PackedPosition::columnCount; ++column)
            generator.FromColumn(column, sink);
    }

private:
    using Position = PackedPosition;

    MoveGenerator(const Position& position, std::uint64_t hash) : _source(position), _hash(hash)
    {
        for (int column = 0; column < Position::columnCount; ++column)
            MarkWanted(column);
    }

    static constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }

    /// Notes which cards the column would take: the two of the other colour one rank below its top, or any
    /// King when it is empty.
    void MarkWanted(int column)
    {
        const auto bit = static_cast<std::uint8_t>(1U << column);
        const auto top = _source.tops[At(column)];
        if (top == Position::noCard)
        {
            for (int suit = 0; suit < Position::suitCount; ++suit)
                _wantedBy[At(Position::CardOf(suit, PlacementRules::king))] |= bit;
            _emptyColumns |= bit;
            return;
        }
        const int rank = Position::RankOf(top);
        if (rank == PlacementRules::ace)
            return;
        for (int suit = 0; suit < Position::suitCount; ++suit)
        {
            const int card = Position::CardOf(suit, rank - 1);
            if (PlacementRules::StacksOn(rank, Position::IsRed(top), rank - 1, Position::IsRed(card)))
                _wantedBy[At(card)] |= bit;
        }
    }

    /// The columns that take the card, as bits; a King at the bottom of its column keeps out of empty ones.
    [[nodiscard]] unsigned ColumnsTaking(int card, bool kingMayMove) const
    {
        return kingMayMove ? _wantedBy[At(card)] : _wantedBy[At(card)] & ~_emptyColumns & 0x7FU;
    }

    [[nodiscard]] bool FoundationTakes(int card) const
    {
        return Position::RankOf(card) == _source.suits[At(Position::SuitOf(card))] + 1;
    }
    [[nodiscard]] std::uint8_t PlaceOnColumn(int column) const
    {
        const auto top = _source.tops[At(column)];
        return top == Position::noCard ? static_cast<std::uint8_t>(Position::columnBase + column) : top;
    }

    /// Lays `card` (with whatever lies on it) onto column `column` of `target`.
    void LayOnColumn(Position& target, std::uint64_t& hash, int card, int column, std::uint8_t runTop) const
    {
        const auto place = PlaceOnColumn(column);
        hash ^= PositionHash::Change(card, target.below[At(card)], place);
        target.below[At(card)] = place;
        target.tops[At(column)] = runTop;
    }
    /// Lays a single card onto its foundation in `target`.
    static void LayOnFoundation(Position& target, std::uint64_t& hash, int card)
    {
        hash ^= PositionHash::Change(card, target.below[At(card)], Position::foundation);
        target.below[At(card)] = Position::foundation;
        ++target.suits[At(Position::SuitOf(card))];
    }
    /// Takes the cards from `card` up off column `column` of `target`; answers the flags of a turned-up card.
    static std::uint8_t LiftFromColumn(Position& target, std::uint64_t& hash, int card, int column)
    {
        const auto under = static_cast<std::uint8_t>(target.below[At(card)] & Position::placeMask);
        if (under >= Position::columnBase)
        {
            target.tops[At(column)] = Position::noCard;
            return 0;
        }
        target.tops[At(column)] = under;
        const auto underPlace = target.below[under];
        if ((underPlace & Position::faceDown) == 0)
            return 0;
        const auto opened = static_cast<std::uint8_t>(underPlace & Position::placeMask);
        hash ^= PositionHash::Change(under, underPlace, opened);
        target.below[under] = opened;
        return goodBridgeFlag | turnsUpFlag;
    }

    template <typename Sink>
    void Emit(Sink& sink, const Position& target, std::uint64_t hash, int card, std::uint8_t flags) const
    {
        sink(GeneratedMove{target, hash, Position::ToByte(card), flags});
    }

    template <typename Sink>
    void FromFoundations(Sink& sink) const
    {
        for (int suit = 0; suit < Position::suitCount; ++suit)
        {
            const int rank = _source.suits[At(suit)];
            if (rank < 3)
                continue;
            const int card = Position::CardOf(suit, rank);
            for (auto columns = ColumnsTaking(card, true); columns != 0; columns &= columns - 1)
            {
                const int column = std::countr_zero(columns);
                Position target = _source;
                auto hash = _hash;
                --target.suits[At(suit)];
                LayOnColumn(target, hash, card, column, static_cast<std::uint8_t>(card));
                Emit(sink, target, hash, card, 0);
            }
        }
    }

    template <typename Sink>
    void FromFreeCards(Sink& sink) const
    {
        for (int card = 0; card < Position::cardCount; ++card)
        {
            if (!_source.IsFree(card))
                continue;
            if (FoundationTakes(card))
            {
                Position target = _source;
                auto hash = _hash;
                LayOnFoundation(target, hash, card);
                Emit(sink, target, hash, card, goodBridgeFlag | fromFreeFlag);
            }
            for (auto columns = ColumnsTaking(card, true); columns != 0; columns &= columns - 1)
            {
                const int column = std::countr_zero(columns);
                Position target = _source;
                auto hash = _hash;
                LayOnColumn(target, hash, card, column, static_cast<std::uint8_t>(card));
                Emit(sink, target, hash, card, fromFreeFlag);
            }
        }
    }

    /// The face-up cards of a column, top first; answers their count.
    int FaceUpRun(int column, std::array<std::uint8_t, Position::cardCount>& run) const
    {
        int count = 0;
        for (auto card = _source.tops[At(column)]; card != Position::noCard;)
        {
            const auto place = _source.below[card];
            if ((place & Position::faceDown) != 0)
                break;
            run[At(count++)] = card;
            card = place >= Position::columnBase ? Position::noCard : place;
        }
        return count;
    }

    template <typename Sink>
    void FromColumn(int column, Sink& sink) const
    {
        std::array<std::uint8_t, Position::cardCount> run{};
        const auto runTop = _source.tops[At(column)];
        for (int index = FaceUpRun(column, run) - 1; index >= 0; --index)
        {
            const int card = run[At(index)];
            if (card == runTop && FoundationTakes(card))
            {
                Position target = _source;
                auto hash = _hash;
                const auto flags = LiftFromColumn(target, hash, card, column);
                LayOnFoundation(target, hash, card);
                Emit(sink, target, hash, card, flags);
            }
            const bool atBottom = _source.below[At(card)] >= Position::columnBase;
            const auto others = ColumnsTaking(card, !atBottom) & ~(1U << column);
            for (auto columns = others; columns != 0; columns &= columns - 1)
            {
                const int to = std::countr_zero(columns);
                Position target = _source;
                auto hash = _hash;
                const auto flags = LiftFromColumn(target, hash, card, column);
                LayOnColumn(target, hash, card, to, runTop);
                Emit(sink, target, hash, card, flags);
            }
        }
    }

    const Position& _source;
    std::uint64_t _hash;
    std::array<std::uint8_t, Position::cardCount> _wantedBy{}; // bit c: column c takes the card
    std::uint8_t _emptyColumns = 0;
};

} // namespace game
