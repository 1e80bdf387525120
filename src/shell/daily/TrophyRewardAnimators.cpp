/*
 * Builds the tween sequences that bring the reward popup's ground, content, lights and cup in and
 * out. Each method returns its sequence to the caller, which can nest it in a larger one.
 * PrepareToShow sets the state from which a later Show starts, and Hide leads back out of it.
 */
#include "shell/daily/TrophyRewardAnimators.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"

namespace shell
{

void ContentAnimator::PrepareToShow()
{
    // The fades in Show name no starting value and run from the current alpha, so without this
    // reset a popup still opaque would appear with no visible fade.
    _backgroundCanvasGroup.SetAlpha(0);
    _contentCanvasGroup.SetAlpha(0);
}

engine::Sequence ContentAnimator::Show()
{
    auto show = _tweens.NewSequence();
    show.Append(engine::Fade(_tweens, _backgroundCanvasGroup, 1, FADING_BACKGROUND_TIME).SetEase(FADING_EASE));
    show.Append(engine::Fade(_tweens, _contentCanvasGroup, 1, FADE_IN_CONTENT_TIME).SetEase(FADING_EASE));
    return show;
}

engine::Sequence ContentAnimator::Hide()
{
    auto hide = _tweens.NewSequence();
    hide.Append(engine::Fade(_tweens, _contentCanvasGroup, 0, FADE_OUT_CONTENT_TIME).SetEase(FADING_EASE));
    // Insert places the fade by time from the sequence's start: the content is gone at 0.1
    // seconds, the background waits until 0.25 and is clear at 0.35.
    hide.Insert(FADE_OUT_BACKGROUND_DELAY,
                engine::Fade(_tweens, _backgroundCanvasGroup, 0, FADING_BACKGROUND_TIME).SetEase(FADING_EASE));
    return hide;
}

engine::Tween LightAnimator::Turn(engine::Node& light, glm::vec3 speed)
{
    auto& rect = light.Rect();
    auto turn = engine::Rotate(_tweens, rect, rect.LocalEulerAngles() + speed, LIGHTS_ROTATION_TIME);
    // Incremental loops add the same angle again each round, so the ray goes on turning instead of
    // jumping back, and linear easing keeps its speed even where one round meets the next. The
    // tween has no end of its own and has to be killed.
    turn.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
    return turn;
}

engine::Sequence LightAnimator::Show()
{
    auto& group = _parts.groupTransform.Rect();
    auto show = _tweens.NewSequence();
    // The endless turns start from a callback and stay outside the sequence, which could not
    // finish if it had to wait for them. The callback captures this, so the animator must stay at
    // its address while the sequence runs.
    show.AppendCallback([this] {
        _rotation1Tween = Turn(_parts.light1View, Light1SpeedRotation);
        _rotation2Tween = Turn(_parts.light2View, Light2SpeedRotation);
    });
    show.Append(engine::Fade(_tweens, _parts.canvasGroup, 1, FADE_IN_TIME).From(0.0F));
    show.Join(engine::Scale(_tweens, group, SHOW_SCALE_TO, SHOW_SCALE_TIME).From(glm::vec3(SHOW_SCALE_FROM)));
    return show;
}

engine::Sequence LightAnimator::Hide()
{
    auto hide = _tweens.NewSequence();
    hide.Append(engine::Fade(_tweens, _parts.canvasGroup, 0, HIDE_TIME));
    hide.Join(engine::Scale(_tweens, _parts.groupTransform.Rect(), HIDE_SCALE_TO, HIDE_TIME));
    // The rays keep turning while they fade and shrink, and stop once both tweens are over.
    hide.AppendCallback([this] {
        _rotation1Tween.Kill();
        _rotation2Tween.Kill();
    });
    return hide;
}

void TrophyAnimator::PrepareToShow(std::shared_ptr<const engine::Sprite> cupImage)
{
    _parts.cupViewImage.SetSprite(std::move(cupImage));
    // The size must be set before the position below, which is worked out from the rectangle's
    // height.
    _parts.cupViewImage.SetNativeSize();
    _parts.cupViewGroup.SetAlpha(0);
    // These two settings undo what Hide switches on for the flight, so a cup shown again sorts and
    // fades with its popup.
    _parts.cupViewCanvas.SetOverrideSorting(false);
    _parts.cupViewGroup.SetIgnoreParentGroups(false);
    auto& rect = _parts.cupViewImage.GetNode().Rect();
    rect.SetLocalScale(glm::vec3(TROPHY_START_SHOW_SIZE));
    rect.SetAnchoredPosition({0, CalculateTrophyPosition(TROPHY_START_SHOW_SIZE)});
}

float TrophyAnimator::CalculateTrophyPosition(float scale) const
{
    // Gives the offset that keeps the picture's centre on its anchor at any scale. With a height
    // of 260, a scale of 1.3 and the pivot at the bottom (0), it is 260 * 1.3 * -0.5 = -169; a
    // pivot in the middle gives 0.
    const auto& rect = _parts.cupViewImage.GetNode().Rect();
    return rect.Size().y * scale * (rect.Pivot().y - 0.5F);
}

engine::Sequence TrophyAnimator::Show()
{
    auto& rect = _parts.cupViewImage.GetNode().Rect();
    auto show = _tweens.NewSequence();
    show.Append(engine::Scale(_tweens, rect, TROPHY_ON_REWARD_SIZE, TROPHY_SHOW_SIZE_TIME)
                    .From(glm::vec3(TROPHY_START_SHOW_SIZE)));
    show.Join(
        engine::MoveAnchoredY(_tweens, rect, CalculateTrophyPosition(TROPHY_ON_REWARD_SIZE), TROPHY_SHOW_SIZE_TIME)
            .From(CalculateTrophyPosition(TROPHY_START_SHOW_SIZE)));
    show.Join(engine::Fade(_tweens, _parts.cupViewGroup, 1, TROPHY_FADE_IN_TIME));
    return show;
}

engine::Sequence TrophyAnimator::Hide(engine::Node& target)
{
    auto& rect = _parts.cupViewImage.GetNode().Rect();
    auto& targetRect = target.Rect();
    // The target's size on the screen over the cup's own, in the cup's parent space.
    const float parentScale = rect.WorldScale().x / rect.LocalScale().x;
    // Dividing by the parent's scale turns a size on the screen into a local scale. A target 110
    // wide at world scale 1, with a cup 220 wide under an unscaled parent, gives 0.5. The cup's
    // width and local scale must not be zero, and heights play no part.
    const float scale = targetRect.Size().x * targetRect.WorldScale().x / (rect.Size().x * parentScale);
    auto hide = _tweens.NewSequence();
    // Done when the sequence starts, so the cup is above the other layers and free of its parents'
    // fades before it moves.
    hide.AppendCallback([this] {
        _parts.cupViewCanvas.SetOverrideSorting(true);
        _parts.cupViewCanvas.SetSortingOrder(CANVAS_SORTING_ORDER);
        _parts.cupViewGroup.SetIgnoreParentGroups(true);
    });
    hide.Append(engine::Move(_tweens, rect, targetRect.Position(), TROPHY_HIDE_MOVE_TIME).SetEase(TROPHY_HIDE_EASE));
    hide.Join(engine::Scale(_tweens, rect, scale, TROPHY_HIDE_MOVE_TIME).SetEase(TROPHY_HIDE_EASE));
    return hide;
}

} // namespace shell
