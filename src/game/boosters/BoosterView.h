#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/boosters/BoosterType.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>

namespace engine
{
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class Tweens;
struct Sprite;
} // namespace engine

namespace game
{

class IRemoteNumbers;

/// One booster button of the bottom bar: its picture, and the badge with the stock's count or, for an empty
/// stock, the offer of a rewarded refill.
class BoosterView final : public engine::Component
{
public:
    static constexpr glm::vec4 inactiveColor{0.64F, 0.64F, 0.64F, 1};
    static constexpr glm::vec4 activeColor{0.15F, 0.8F, 0.31F, 1};
    /// How much of the button shows while it cannot be used.
    static constexpr float inactiveAlpha = 0.4F;

    struct Parts
    {
        engine::Button& button;
        engine::Image& backgroundImage;
        std::shared_ptr<const engine::Sprite> regularBackground;
        std::shared_ptr<const engine::Sprite> emptyBackground; // a rewarded video refills this stock
        engine::Node& adIcon;
        engine::Text& countText;
        engine::Text& rewardText;
        engine::Graphic& countBackground;
        engine::Node& countBadge;
        engine::CanvasGroup& look; // the whole button, faded while it cannot be used
    };

    BoosterView(engine::Node& node, BoosterType type, Parts parts, engine::Tweens& tweens, IRemoteNumbers& remote);

    /// Raised with the button's booster when it is pressed.
    engine::Event<BoosterType> OnClick;

    [[nodiscard]] BoosterType Type() const { return _type; }
    [[nodiscard]] bool Interactable() const;
    void SetCount(std::int32_t count);
    /// Tweens the badge to the active or inactive colour, and the button to full or faded.
    void SetInteractable(bool flag);
    void SetVisibleCount(bool flag);
    void StopTweenColorize();

protected:
    void Start() override;
    void OnDisable() override { StopTweenColorize(); }

private:
    BoosterType _type;
    Parts _parts;
    engine::Tweens& _tweens;
    IRemoteNumbers& _remote;
    std::int32_t _hintRewardBonus = 3;
    std::int32_t _undoRewardBonus = 3;
    engine::Tween _colorTween;
    engine::Tween _lookTween;
    engine::Subscription _click;
};

} // namespace game
