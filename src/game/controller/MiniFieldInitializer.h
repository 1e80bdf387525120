#pragma once

#include "engine/scene/Component.h"
#include "game/controller/TablePiles.h"

#include <array>
#include <vector>

namespace engine
{
class Node;
class RectTransform;
} // namespace engine

namespace game
{

class ICardContainer;

/// The places of a miniature table, one for each pile, and the frame around them.
struct MiniFieldParts
{
    engine::Node& deckOfCardsContainer;
    std::array<engine::Node*, TablePiles::ColumnCount> cardStackContainers;
    engine::Node& poolPileContainer;
    std::array<engine::Node*, TablePiles::FoundationCount> suitPileContainers;
    engine::RectTransform& frameWindow;
};

/// A still picture of the table: the pictures of every card copied onto a miniature of the piles, in a frame
/// as tall as the longest column needs. No screen of the game shows it yet.
class MiniFieldInitializer final : public engine::Component
{
public:
    /// The frame's height in layout units: at least `MIN_SIZE` of columns, shrunk by `FieldScale`, and the
    /// frame's own margins.
    static constexpr float MIN_SIZE = 798;
    static constexpr float OFFSET_SIZE = 355.4F;
    static constexpr float FieldScale = 0.7F;

    MiniFieldInitializer(engine::Node& node, MiniFieldParts parts) : Component(node), _parts(parts) {}

    /// Copies the cards of every pile, in place of an earlier copy.
    void InitializeField(const TablePiles& piles);
    /// Takes the copies away.
    void Dispose();
    [[nodiscard]] const std::vector<engine::Node*>& PlayingCards() const { return _playingCards; }

private:
    void CloneCards(ICardContainer& pile, engine::Node& container);

    MiniFieldParts _parts;
    std::vector<engine::Node*> _playingCards;
};

} // namespace game
