/*
 * Draws one booster button and passes its presses on together with its booster type. The
 * controller pushes a count and an interactable flag in; the view decides nothing about the stock
 * itself. Colour and fade changes run as two short tweens, which can be finished at once when the
 * new look must show immediately.
 */
#include "game/boosters/BoosterView.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterData.h"
#include "game/boosters/IRemoteNumbers.h"

#include <fmt/format.h>

namespace game
{

BoosterView::BoosterView(engine::Node& node, BoosterType type, Parts parts, engine::Tweens& tweens,
                         IRemoteNumbers& remote)
    : Component(node), _type(type), _parts(std::move(parts)), _tweens(tweens), _remote(remote)
{
}

void BoosterView::Start()
{
    _click = _parts.button.OnClick.Subscribe([this] { OnClick.Raise(_type); });
    // Both bonuses are read once, here; until then the reward label would use the members' initial
    // 3.
    _hintRewardBonus = BoosterData::RewardedBonus(_remote, BoosterData::HintRewardKey);
    _undoRewardBonus = BoosterData::RewardedBonus(_remote, BoosterData::UndoRewardKey);
}

bool BoosterView::Interactable() const
{
    return _parts.button.Interactable();
}

void BoosterView::SetCount(std::int32_t count)
{
    // Only an exact zero switches to the refill offer. A count of 3 shows "3"; a count of 0 with a
    // bonus of 3 shows the ad icon and "+3".
    const bool empty = count == 0;
    _parts.adIcon.SetActive(empty);
    _parts.backgroundImage.SetSprite(empty ? _parts.emptyBackground : _parts.regularBackground);
    _parts.countText.GetNode().SetActive(!empty);
    _parts.rewardText.GetNode().SetActive(empty);
    if (!empty)
        _parts.countText.SetText(fmt::format("{}", count));
    else if (_type == BoosterType::Hint || _type == BoosterType::Back)
        _parts.rewardText.SetText(fmt::format("+{}", _type == BoosterType::Hint ? _hintRewardBonus : _undoRewardBonus));
}

void BoosterView::SetInteractable(bool flag)
{
    _parts.button.SetInteractable(flag);
    // The press state changes at once and only the look is tweened. The previous tween is killed
    // first, so that two never write the same colour.
    _colorTween.Kill();
    auto& badge = _parts.countBackground;
    _colorTween =
        _tweens
            .To<glm::vec4>([&badge] { return badge.Color(); }, [&badge](glm::vec4 colour) { badge.SetColor(colour); },
                           flag ? activeColor : inactiveColor, 0.3)
            .SetTarget(badge.Watch());
    _lookTween.Kill();
    _lookTween = engine::Fade(_tweens, _parts.look, flag ? 1 : inactiveAlpha, 0.3);
}

void BoosterView::StopTweenColorize()
{
    // Completing, unlike killing, brings the badge and the button to their final look instead of
    // leaving them half faded.
    _colorTween.Complete();
    _lookTween.Complete();
}

void BoosterView::SetVisibleCount(bool flag)
{
    _parts.countBadge.SetActive(flag);
}

} // namespace game
