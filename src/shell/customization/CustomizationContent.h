#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace game
{
class CardsWinAnimation;
}

namespace shell
{

/// The loaded content of an item; consumers tell the kinds apart by class.
class ICustomizationContent
{
public:
    virtual ~ICustomizationContent() = default;
};

/// The face pictures of one face style, by a card's short picture name ("Hearts.12").
using CardSprites = std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>;

struct CardFacesCustomizationContent final : ICustomizationContent
{
    CardSprites cardFaces;
};

struct CardBackCustomizationContent final : ICustomizationContent
{
    std::shared_ptr<const engine::Sprite> backOfACard;
};

/// A table background: one picture, drawn to cover the screen and centred.
struct BackgroundTemplate
{
    std::shared_ptr<const engine::Sprite> picture;
};

struct BackgroundCustomizationContent final : ICustomizationContent
{
    BackgroundTemplate backgroundTemplate;
};

struct CardsWinAnimationCustomizationContent final : ICustomizationContent
{
    std::shared_ptr<game::CardsWinAnimation> cardsWinAnimation;
};

} // namespace shell
