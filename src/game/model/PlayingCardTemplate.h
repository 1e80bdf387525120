#pragma once

#include <glm/vec2.hpp>

namespace engine
{
class Node;
class Tweens;
} // namespace engine

namespace game
{

class PlayingCard;

/// The card object's node: the back, the face, the face's shadow and the highlight, one above the other,
/// over a clear hit-test area the size of the card. Pictures are applied when a deal starts.
class PlayingCardTemplate
{
public:
    static constexpr glm::vec2 Size{150, 222};

    static PlayingCard& Build(engine::Node& node, engine::Tweens& tweens);
};

} // namespace game
