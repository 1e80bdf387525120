#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string_view>

namespace game
{
class BoosterDisplay;
class GameController;
class ICardContainer;
class PlayingCard;
} // namespace game

namespace engine
{
class Node;
struct PixelRect;
} // namespace engine

namespace shell
{

/// The card table as a test driver reads it: the running game, the piles, and where a card or a pile is
/// touched.
class TableQuery
{
public:
    /// `screenRect`: where a node shows, in screen pixels from the top-left.
    using ScreenRect = std::function<engine::PixelRect(const engine::Node&)>;

    TableQuery(const game::GameController& controller, const game::BoosterDisplay& boosters, ScreenRect screenRect)
        : _controller(controller), _boosters(boosters), _screenRect(std::move(screenRect))
    {
    }

    /// `source`, `seed`, `score`, `steps` and `time` of the running game, or null.
    [[nodiscard]] nlohmann::ordered_json Game() const;
    /// Each pile's cards, bottom first, a face-down card with a leading `-`.
    [[nodiscard]] nlohmann::ordered_json Piles() const;
    /// A card's visible part, or a pile (`c0`..`c6`, `f0`..`f3`, `stock`, `waste`): its top card, or its place.
    [[nodiscard]] std::optional<glm::vec2> Target(std::string_view target) const;
    /// The move the hint shows (`8d>c4`, or `S` to turn the stock), or null.
    [[nodiscard]] nlohmann::ordered_json Hint() const;

private:
    [[nodiscard]] game::ICardContainer* Pile(std::string_view name) const;
    [[nodiscard]] std::string_view NameOf(const game::ICardContainer& pile) const;
    [[nodiscard]] std::optional<glm::vec2> CardPoint(std::string_view text) const;
    [[nodiscard]] glm::vec2 VisiblePart(game::ICardContainer& pile, std::size_t index) const;

    const game::GameController& _controller;
    const game::BoosterDisplay& _boosters;
    ScreenRect _screenRect;
};

} // namespace shell
