#pragma once

#include <memory>
#include <string>

namespace game
{

class CardsWinAnimation;

/// One of the win animations the player has enabled.
struct WinAnimationChoice
{
    std::string key;
    std::shared_ptr<CardsWinAnimation> animation;
};

/// The player's enabled win animations; the customization manager implements it.
class IWinAnimations
{
public:
    virtual ~IWinAnimations() = default;
    [[nodiscard]] virtual WinAnimationChoice GetRandomActiveCardsWinAnimation() = 0;
};

} // namespace game
