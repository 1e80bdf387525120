/*
 * Reads the table's state into JSON and turns names into screen points, changing nothing in the
 * game. Pile names are the shared key: one list fixes the order in which piles are reported and
 * searched, and one lookup maps a name to its pile. Touch points come from the screen rectangles
 * that the supplied function gives for the nodes.
 */
#include "shell/table/TableQuery.h"

#include "engine/render/IRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/boosters/BoosterDisplay.h"
#include "game/controller/GameController.h"
#include "game/model/CardNotation.h"
#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitPile.h"

#include <array>
#include <string>

namespace shell
{

namespace
{

using Json = nlohmann::ordered_json;

// The card search dereferences the lookup of each name unchecked, so every name here must resolve
// to a pile while a game runs.
constexpr std::array<std::string_view, 13> PileNames{"c0", "c1", "c2", "c3", "c4",    "c5",   "c6",
                                                     "f0", "f1", "f2", "f3", "stock", "waste"};

// Indexed by the numeric value of the game's source, so the order must follow that enumeration; a
// value past the end makes `at` throw.
constexpr std::array<std::string_view, 5> SourceNames{"random", "winning", "predefined", "daily", "tutorial"};

glm::vec2 Centre(const engine::PixelRect& rect)
{
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

} // namespace

Json TableQuery::Game() const
{
    const auto game = _controller.CurrentGame();
    if (!game)
        return nullptr;
    return {{"source", SourceNames.at(static_cast<std::size_t>(game->gameSource))},
            {"seed", game->seed},
            {"score", game->score},
            {"steps", game->steps},
            {"time", game->time}};
}

Json TableQuery::Piles() const
{
    auto piles = Json::object();
    // Without a game the result is an empty object, not null.
    if (!_controller.CurrentGame())
        return piles;
    for (const auto name : PileNames)
    {
        auto cards = Json::array();
        for (const auto* card : Pile(name)->PlayingCards())
            cards.push_back((card->VisibleFace() ? "" : "-") + game::CardNotation::Text(card->GetCard()));
        piles[std::string(name)] = std::move(cards);
    }
    return piles;
}

Json TableQuery::Hint() const
{
    const auto* to = _boosters.HighlightedContainer();
    if (!to)
        return nullptr;
    // A highlighted pile without a demonstrated card stands for turning the stock.
    const auto* card = _boosters.DemonstratedCard();
    if (!card)
        return "S";
    return game::CardNotation::Text(card->GetCard()) + ">" + std::string(NameOf(*to));
}

std::string_view TableQuery::NameOf(const game::ICardContainer& pile) const
{
    // Piles are matched by address, the reverse of the name lookup; an unlisted pile gives an
    // empty name.
    for (const auto name : PileNames)
        if (Pile(name) == &pile)
            return name;
    return {};
}

std::optional<glm::vec2> TableQuery::Target(std::string_view target) const
{
    // A pile name is tried first; any other text is read as a card.
    if (auto* pile = Pile(target))
    {
        auto& cards = pile->PlayingCards();
        // An empty pile has no top card to touch, so its own place is used.
        if (cards.empty())
            return Centre(_screenRect(pile->ContainerTransform().GetNode()));
        return VisiblePart(*pile, cards.size() - 1);
    }
    return CardPoint(target);
}

game::ICardContainer* TableQuery::Pile(std::string_view name) const
{
    const auto& piles = _controller.Piles();
    if (name == "stock")
        return &piles.deckOfCards;
    if (name == "waste")
        return &piles.poolPile;
    // Characters below '0' are refused before the subtraction; larger ones fail the size checks.
    // With seven columns, "c4" gives index 4 and "c9" gives null.
    if (name.size() != 2 || name[1] < '0')
        return nullptr;
    const auto index = static_cast<std::size_t>(name[1] - '0');
    if (name[0] == 'c' && index < piles.cardStacks.size())
        return piles.cardStacks[index];
    if (name[0] == 'f' && index < piles.suitPiles.size())
        return piles.suitPiles[index];
    return nullptr;
}

std::optional<glm::vec2> TableQuery::CardPoint(std::string_view text) const
{
    const auto card = game::CardNotation::Parse(text);
    // Text that is no card, or no running game, gives no point; the piles are only searched after
    // this check.
    if (!card || !_controller.CurrentGame())
        return std::nullopt;
    for (const auto name : PileNames)
    {
        auto& pile = *Pile(name);
        auto& cards = pile.PlayingCards();
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->GetCard() == *card)
                return VisiblePart(pile, i);
    }
    return std::nullopt;
}

/// A column card under others shows only the strip above the next card; any other card shows whole.
glm::vec2 TableQuery::VisiblePart(game::ICardContainer& pile, std::size_t index) const
{
    auto& cards = pile.PlayingCards();
    const auto rect = _screenRect(cards[index]->GetNode());
    // The last card of a column has nothing over it, so its centre is used as well.
    if (pile.Kind() != game::PileKind::Column || index + 1 == cards.size())
        return Centre(rect);
    const auto next = _screenRect(cards[index + 1]->GetNode());
    // Half-way down the strip: with this card's top at 100 and the next one's at 130, y is 115.
    return {rect.x + rect.width / 2, rect.y + (next.y - rect.y) / 2};
}

} // namespace shell
