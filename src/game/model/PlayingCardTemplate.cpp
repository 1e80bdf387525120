#include "game/model/PlayingCardTemplate.h"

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
constexpr float GlowMargin = 10;

engine::Image& Picture(engine::Node& card, const char* name, glm::vec4 colour)
{
    auto& node = card.AddChild(name);
    node.Rect().SetSizeDelta(PlayingCardTemplate::Size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

PlayingCard& PlayingCardTemplate::Build(engine::Node& node, engine::Tweens& tweens)
{
    node.Rect().SetSizeDelta(Size);
    auto& hitTest = node.AddComponent<engine::Image>();
    hitTest.SetColor(Clear);
    auto& highlight = Picture(node, "highlight", Glow);
    highlight.GetNode().Rect().SetSizeDelta(Size + glm::vec2(2 * GlowMargin));
    highlight.GetNode().SetActive(false);
    auto& back = Picture(node, "back", {1, 1, 1, 1});
    auto& face = Picture(node, "face", {1, 1, 1, 1});
    auto& shadow = Picture(node, "shadow", Veil);
    return node.AddComponent<PlayingCard>(tweens, PlayingCardParts{face, shadow, back, hitTest, highlight});
}

} // namespace game
