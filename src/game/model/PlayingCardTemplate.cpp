/*
 * Builds the node tree of one card and attaches the `PlayingCard` that drives it. The hit-test
 * image sits on the card's own node and the pictures are its children, added from the lowest layer
 * to the highest. The order of the `Picture` calls therefore decides what covers what.
 */
#include "game/model/PlayingCardTemplate.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/model/PlayingCard.h"

namespace game
{
namespace
{

constexpr glm::vec4 Clear{1, 1, 1, 0};
constexpr glm::vec4 Veil{0.05F, 0.1F, 0.08F, 0.28F};
constexpr glm::vec4 Glow{1.0F, 0.84F, 0.36F, 1.0F};
constexpr glm::vec4 Shade{0, 0, 0, 0.25F};
// The theme's highlight and drop shadow reach 12 units beyond the card on every side.
constexpr float Margin = 12;

engine::Image& Picture(engine::Node& card, const std::string& name, glm::vec4 colour,
                       const PlayingCardTemplate::Pictures& pictures, glm::vec2 size = PlayingCardTemplate::Size)
{
    auto& node = card.AddChild(name);
    node.Rect().SetSizeDelta(size);
    auto sprite = pictures ? pictures(name) : nullptr;
    auto& image = node.AddComponent<engine::Image>(sprite);
    // Touches are left to the card's hit-test image.
    image.SetRaycastTarget(false);
    // Slicing lets a bordered picture stretch without distorting its corners.
    if (sprite && sprite->HasBorder())
        image.SetType(engine::Image::Type::Sliced);
    // The tint only stands in for a missing picture; a sprite keeps its own colours.
    if (!sprite)
        image.SetColor(colour);
    return image;
}

} // namespace

PlayingCard& PlayingCardTemplate::Build(engine::Node& node, engine::Tweens& tweens, const Pictures& pictures)
{
    node.Rect().SetSizeDelta(Size);
    auto& hitTest = node.AddComponent<engine::Image>();
    hitTest.SetColor(Clear);
    // The highlight becomes 174 by 246; the drop shadow is 4 taller, at 174 by 250, and offset by
    // 4.
    const glm::vec2 outer = Size + glm::vec2(2 * Margin);
    auto& highlight = Picture(node, "Cards/Highlight", Glow, pictures, outer);
    highlight.GetNode().SetActive(false);
    auto& drop = Picture(node, "Cards/DropShadow", Shade, pictures, {outer.x, outer.y + 4});
    drop.GetNode().Rect().SetAnchoredPosition({0, -4});
    // The last argument is an empty `pictures`, not a size: back and face start as plain white at
    // card size until their sprites are applied.
    auto& back = Picture(node, "back", {1, 1, 1, 1}, {});
    auto& face = Picture(node, "face", {1, 1, 1, 1}, {});
    auto& shadow = Picture(node, "Cards/FaceShadow", Veil, pictures);
    return node.AddComponent<PlayingCard>(tweens, PlayingCardParts{face, shadow, back, hitTest, highlight, drop});
}

} // namespace game
