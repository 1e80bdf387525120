/*
 * Stages the stamp's entrance as two tween sequences awaited one after the other: the landing,
 * then the highlight sweep. SetEnabledView puts the parts in their resting state, and ShowAsync
 * starts from it before animating.
 */
#include "shell/daily/DailyStamp.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NodeTweens.h"

namespace shell
{

void DailyStamp::SetEnabledView(bool enabled)
{
    _parts.node.SetActive(enabled);
    _parts.blick.GetNode().SetActive(false);
    _parts.particleSystem.SetActive(false);
}

engine::Task<> DailyStamp::ShowAsync()
{
    auto& rect = _parts.node.Rect();
    _parts.canvasGroup.SetAlpha(0);
    // This also switches the highlight off, so the highlight has to be switched on after it. The
    // alpha is already 0 here, which keeps the stamp unseen until the fade starts.
    SetEnabledView(true);
    _parts.blick.SetAlpha(0);
    _parts.blick.GetNode().SetActive(true);
    auto land = _tweens.NewSequence();
    land.Append(engine::Fade(_tweens, _parts.canvasGroup, 1, ANIMATION_DURATION));
    land.Join(engine::Scale(_tweens, rect, 1.0F, ANIMATION_DURATION).From(glm::vec3(SCALE_FROM)));
    land.Join(engine::MoveAnchoredY(_tweens, rect, 0, ANIMATION_DURATION).From(MOVE_FROM));
    land.SetTarget(_parts.node.Watch());
    co_await land;
    _parts.particleSystem.SetActive(true);
    auto& blick = _parts.blick.GetNode().Rect();
    blick.SetAnchoredPosition({-BLICK_DISTANCE, blick.AnchoredPosition().y});
    auto shine = _tweens.NewSequence();
    shine.AppendInterval(BLICK_DELAY);
    shine.Append(engine::Fade(_tweens, _parts.blick, 1, BLICK_FADING_DURATION));
    shine.Join(engine::MoveAnchoredX(_tweens, blick, BLICK_DISTANCE, BLICK_MOVE_DURATION));
    // Starts at 0.3 + 0.2 - 0.02 = 0.48 s, so the fade-out ends at 0.5 s together with the sweep.
    shine.Insert(BLICK_DELAY + BLICK_MOVE_DURATION - BLICK_FADING_DURATION,
                 engine::Fade(_tweens, _parts.blick, 0, BLICK_FADING_DURATION));
    shine.SetTarget(_parts.node.Watch());
    co_await shine;
}

} // namespace shell
