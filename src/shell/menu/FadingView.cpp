/*
 * Fades a view and its top buttons in and out as one, with the begin and end hooks run around the
 * fade. The top buttons' canvas goes on before the fade in and off only after the fade out and
 * AfterFadeOut have both finished.
 */
#include "shell/menu/FadingView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"

namespace shell
{

FadingView::FadingView(engine::Node& node, engine::Tweens& tweens, Groups groups)
    : ViewBase(node, groups.canvas, foundation::BannerState::Ignore), _tweens(tweens), _groups(groups)
{
}

engine::Task<> FadingView::Show()
{
    OnBeginShow();
    co_await FadeTo(1);
    OnEndShow();
}

engine::Task<> FadingView::Hide()
{
    OnBeginHide();
    co_await FadeTo(0);
    // Overrides work here while both groups are faded out but OnEndHide has not run yet.
    co_await AfterFadeOut();
    OnEndHide();
}

engine::Task<> FadingView::AfterFadeOut()
{
    co_return;
}

engine::Task<> FadingView::FadeTo(float alpha)
{
    auto fade = _tweens.NewSequence();
    fade.Append(engine::Fade(_tweens, _groups.canvasGroup, alpha, FADING_DURATION));
    // Join runs this fade beside the first, so the two take 0.3 seconds together, not 0.6 in a
    // row.
    fade.Join(engine::Fade(_tweens, _groups.topButtonsGroup, alpha, FADING_DURATION));
    fade.SetTarget(GetNode().Watch());
    co_await fade;
}

void FadingView::OnBeginShow()
{
    ViewBase::OnBeginShow();
    _groups.topButtonsCanvas.SetEnabled(true);
}

void FadingView::OnEndShow()
{
    SetAlpha(1);
}

void FadingView::OnEndHide()
{
    ViewBase::OnEndHide();
    _groups.topButtonsCanvas.SetEnabled(false);
    SetAlpha(0);
}

void FadingView::SetAlpha(float alpha)
{
    _groups.canvasGroup.SetAlpha(alpha);
    _groups.topButtonsGroup.SetAlpha(alpha);
}

} // namespace shell
