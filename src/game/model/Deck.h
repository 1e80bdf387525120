#pragma once

#include "game/model/Card.h"

#include <vector>

namespace game
{

enum class GameMode : std::int32_t;

/// The ordered deck that every seeded deal starts from: rank outer, suit inner (Hearts, Clubs, Diamonds,
/// Spades), so the Ace of Hearts comes first and the King of Spades last. The seeded shuffle works on this
/// order, so every solvable seed depends on it.
class Deck
{
public:
    static constexpr int Size = 52;

    /// Fills the deck for the classic mode; any other mode leaves it empty.
    void Initialize(GameMode gameMode);
    [[nodiscard]] const std::vector<Card>& Cards() const { return cards; }

    /// The classic order itself.
    [[nodiscard]] static std::vector<Card> Ordered();

    std::vector<Card> cards;
};

} // namespace game
