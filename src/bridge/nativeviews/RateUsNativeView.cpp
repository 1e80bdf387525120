/*
 * Runs the rating prompt as two pages that share one view. A heart click stores the count and
 * enables submit; Submit reports the count, then either opens the app review and leaves, or moves
 * on to the feedback page. Hiding reports through OnClose, which Submit silences first, so one
 * showing does not report both a rating and a close.
 */
#include "bridge/nativeviews/RateUsNativeView.h"

#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/ExternalService.h"
#include "bridge/services/SupportService.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/ui/GoldenButton.h"

namespace bridge
{

// The base is initialised before the members, so parts.canvas is read before parts is moved from.
RateUsNativeView::RateUsNativeView(engine::Node& node, Parts parts, Needs needs)
    : NativeViewBase(node, parts.canvas, needs.manager), _parts(std::move(parts)), _needs(needs)
{
}

void RateUsNativeView::Start()
{
    _clicks.push_back(_parts.submit.onClick().Subscribe([this] { Submit(); }));
    _clicks.push_back(_parts.exit.OnClick.Subscribe([this] { OnEscape(); }));
    _clicks.push_back(_parts.close.OnClick.Subscribe([this] { OnEscape(); }));
    _clicks.push_back(_parts.leaveFeedback.OnClick.Subscribe([this] { OnLeaveFeedback(); }));
    // The index is captured by value, since each handler needs its own and the loop variable is
    // gone by the time of a click.
    for (std::size_t i = 0; i < _parts.hearts.size(); ++i)
        _clicks.push_back(_parts.hearts[i].button->OnClick.Subscribe([this, i] { OnHeartClick(static_cast<int>(i)); }));
}

/// Every showing starts on the rating page with no heart lit, so a rating always comes from this showing.
void RateUsNativeView::OnBeginShow()
{
    NativeViewBase::OnBeginShow();
    // The count from an earlier showing stays in _heartsCount, but -1 also disables submit, so the
    // button cannot send it before a new heart is clicked.
    SetHeartsActivity(-1);
    _parts.fullGroup.SetAlpha(0);
    _parts.rateUsGroup.SetAlpha(1);
    _parts.rateUsGroup.SetInteractable(true);
    _parts.rateUsGroup.SetBlocksRaycasts(true);
    _parts.leaveFeedBackGroup.SetAlpha(0);
    _parts.leaveFeedBackGroup.SetInteractable(false);
    _parts.leaveFeedBackGroup.SetBlocksRaycasts(false);
}

engine::Task<> RateUsNativeView::Show()
{
    OnBeginShow();
    co_await Fade(_parts.fullGroup, 1);
    OnEndShow();
}

engine::Task<> RateUsNativeView::Hide()
{
    OnBeginHide();
    co_await Fade(_parts.fullGroup, 0);
    OnEndHide();
}

void RateUsNativeView::OnBeginHide()
{
    OnClose();
}

void RateUsNativeView::OnHeartClick(int index)
{
    Manager().PlayClick();
    // Indexes start at 0 and counts at 1: a click on index 2 lights hearts 0, 1 and 2 and stores
    // 3.
    _heartsCount = index + 1;
    SetHeartsActivity(index);
}

void RateUsNativeView::SetHeartsActivity(int index)
{
    // The cast to int matters for index -1: compared as unsigned it would become the largest value
    // and light each heart.
    for (std::size_t i = 0; i < _parts.hearts.size(); ++i)
        _parts.hearts[i].image->SetAlpha(static_cast<int>(i) <= index ? 1.0F : 0.0F);
    _parts.submit.interactable(index >= 0);
}

/// A rating given is not followed by a close report, whichever way the view then goes.
void RateUsNativeView::Submit()
{
    OnSubmit(_heartsCount);
    OnClose = [] {};
    // The full count is taken from the hearts that were built, so the layout alone decides how
    // many there are.
    if (_heartsCount == static_cast<int>(_parts.hearts.size()))
    {
        _needs.external.OpenAppReview();
        return OnEscape();
    }
    Manager().PlayClick();
    Manager().Forget(ShowLeaveFeedbackPage());
}

engine::Task<> RateUsNativeView::ShowLeaveFeedbackPage()
{
    _parts.rateUsGroup.SetInteractable(false);
    _parts.rateUsGroup.SetBlocksRaycasts(false);
    auto hideRating = Fade(_parts.rateUsGroup, 0);
    // This fade waits 0.15 s and then runs 0.3 s, overlapping the end of the rating page's fade.
    // The feedback buttons are enabled after it, so a half-visible page takes no clicks.
    co_await Fade(_parts.leaveFeedBackGroup, 1, FadeDuration / 2);
    _parts.leaveFeedBackGroup.SetInteractable(true);
    _parts.leaveFeedBackGroup.SetBlocksRaycasts(true);
    co_await hideRating;
}

void RateUsNativeView::OnLeaveFeedback()
{
    _needs.support.ShowHelpCenter();
    OnEscape();
}

engine::Task<> RateUsNativeView::Fade(engine::CanvasGroup& group, float alpha, double delay)
{
    auto fade = engine::Fade(_needs.tweens, group, alpha, FadeDuration);
    fade.SetDelay(delay).SetTarget(GetNode().Watch());
    co_await fade;
}

} // namespace bridge
