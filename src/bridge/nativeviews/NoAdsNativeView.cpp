/*
 * Shows a notice whose title and description follow the connection, fading the whole group in
 * before the panel grows. The connection is watched from OnBeginShow to OnEndHide, while the
 * button is wired once in OnCreate.
 */
#include "bridge/nativeviews/NoAdsNativeView.h"

#include "bridge/nativeviews/IInternetConnection.h"
#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Text.h"

namespace bridge
{

NoAdsNativeView::NoAdsNativeView(engine::Node& node, Parts parts, Needs needs)
    : NativeViewBase(node, parts.canvas, needs.manager), _parts(parts), _needs(needs)
{
}

void NoAdsNativeView::OnCreate()
{
    _okClicked = _parts.submitButton.OnClick.Subscribe([this] { OnOkButtonClick(); });
}

/// The notice waits a second before it fades in, so that it does not flash over the end of a video.
void NoAdsNativeView::OnBeginShow()
{
    NativeViewBase::OnBeginShow();
    // A sequence left from an earlier showing would go on changing the alpha and scale that are
    // reset here.
    _onBeginShowSequence.Kill();
    _parts.canvasGroup.SetAlpha(0);
    _parts.popupPanel.SetLocalScale({0, 0, 1});
    // The steps run one after another: the wait ends at 1 s, the fade at 1.3 s and the growth at
    // 1.6 s.
    _onBeginShowSequence = _needs.tweens.NewSequence()
                               .AppendInterval(1)
                               .Append(engine::Fade(_needs.tweens, _parts.canvasGroup, 1, 0.3))
                               .Append(engine::Scale(_needs.tweens, _parts.popupPanel, 1.0F, 0.3));
    _onBeginShowSequence.SetTarget(GetNode().Watch());
    _connectionChanged = _needs.internetConnection.ConnectionChanged().Subscribe([this](bool on) { PopupView(on); });
    // The event reports changes only, so the present state is applied by hand.
    PopupView(_needs.internetConnection.HasInternet());
}

void NoAdsNativeView::OnEndHide()
{
    NativeViewBase::OnEndHide();
    _connectionChanged.Reset();
}

void NoAdsNativeView::PopupView(bool connected)
{
    const auto* key = connected ? "ui.native.no_ads.no_ads_title" : "ui.native.no_ads.no_internet_title";
    // A key without a text gives an empty title.
    _parts.title.SetText(_needs.texts.Has(key) ? _needs.texts.Get(key) : "");
    _parts.noAdsDescription.SetActive(connected);
    _parts.noInternetDescription.SetActive(!connected);
}

} // namespace bridge
