#pragma once

#include "game/model/Card.h"
#include "game/search/PileRef.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game
{

struct Container;

/// A card of the solver's working copy of the table.
struct CardData
{
    bool opened = false;
    Container* container = nullptr;
    Card origin;
};

/// A pile of the working copy: its cards bottom first, its place among its siblings on the table, and
/// whether moves out of it count as good (the waste and the stock).
struct Container
{
    bool priority = false;
    std::vector<CardData*> cards;
    int sibling = 0;
    PileRef origin;
    std::string name;
};

/// What a pile wants next: a rank in any of the suits of a mask.
struct LookingForCardInfo
{
    Container* container = nullptr;
    std::int32_t suit = 0; // a mask of `Suit` flags
    int rank = 0;
};

/// One move of the working copy. Steps are equal, and ordered, by `hashcode` alone.
struct Step
{
    std::vector<CardData*> cards; // the run, lowest card first
    Container* from = nullptr;
    Container* container = nullptr;
    CardData* onCard = nullptr;      // the target's bottom card, if any
    CardData* openingCard = nullptr; // the face-down card the move uncovers, if any
    int hashcode = 0;
    std::size_t fromIndex = 0; // where the run lay in its source, so that undoing restores it there

    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const Step& left, const Step& right) { return left.hashcode == right.hashcode; }
    friend auto operator<=>(const Step& left, const Step& right) { return left.hashcode <=> right.hashcode; }

    /// Compares steps that may be missing: two missing ones are equal.
    struct Comparer
    {
        bool operator()(const Step* left, const Step* right) const
        {
            return left == nullptr || right == nullptr ? left == right : *left == *right;
        }
    };
};

/// A position of the working copy: one hash a pile, columns, then foundations, the waste and the stock.
struct HashField
{
    std::vector<int> hashmap;

    friend bool operator==(const HashField&, const HashField&) = default;

    struct Comparer
    {
        std::size_t operator()(const HashField& field) const
        {
            std::uint32_t hash = 1;
            for (const int entry : field.hashmap)
                hash = static_cast<std::uint32_t>(entry) ^ (hash * 31U);
            return hash;
        }
    };
};

} // namespace game
