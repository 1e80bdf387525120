#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Node;
class Tweens;
struct Sprite;
} // namespace engine

namespace game
{

class PlayingCard;

/// The card object's node: the highlight, the soft drop shadow, the back, the face and the face's veil, one
/// above the other, over a clear hit-test area the size of the card. Faces and backs are applied when a deal
/// starts.
class PlayingCardTemplate
{
public:
    using Pictures = std::function<std::shared_ptr<const engine::Sprite>(const std::string&)>;

    static constexpr glm::vec2 Size{150, 222};

    /// With `pictures`, the soft shadow under the card, the face's veil and the highlight are the theme's
    /// pictures; without, plain tinted rectangles stand in (tests need no art).
    static PlayingCard& Build(engine::Node& node, engine::Tweens& tweens, const Pictures& pictures = {});
};

} // namespace game
