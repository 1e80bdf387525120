/*
 * Shows the gift's rewards in a box that opens on a released touch and is left through Collect.
 * Show rebuilds the reward views and resets the box before fading in; Update then calls
 * OpenGiftBox once, which brings up the collect button, and its click runs CloseGiftWindow and
 * Hide. _giftOpened guards the single opening, and _closingGiftRewardWindow passes the closing on
 * to whoever awaits WaitClosingWindow.
 */
#include "shell/gift/GiftRewardWindow.h"

#include "engine/async/Tasks.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"
#include "shell/gift/GiftManager.h"
#include "shell/gift/GiftParts.h"

namespace shell
{

GiftRewardWindow::GiftRewardWindow(engine::Node& node, Needs needs, Parts parts)
    : FadingWindow(node, parts.canvas, parts.groupWindow, needs.tweens), _needs(needs), _parts(std::move(parts))
{
    _closingGiftRewardWindow.TrySetResult();
}

engine::Task<> GiftRewardWindow::WaitClosingWindow()
{
    co_await _closingGiftRewardWindow.Wait();
}

void GiftRewardWindow::OnEnable()
{
    // The click handler cannot await, so the closing task is handed to Tasks to run on its own.
    _collect = _parts.collectButton.OnClick.Subscribe([this] { _needs.tasks.Forget(CloseGiftWindow()); });
    auto& light = _parts.light.GetNode().Rect();
    light.SetLocalEulerAngles({0, 0, 0});
    _lightTurn = engine::Rotate(_needs.tweens, light, {0, 0, 180}, 4)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1)
                     .SetTarget(Watch());
}

void GiftRewardWindow::OnDisable()
{
    _collect = {};
    _lightTurn.Kill();
}

void GiftRewardWindow::OnBeginShow()
{
    FadingWindow::OnBeginShow();
    _parts.giftHolder.SetActive(false);
    // Each showing needs a fresh source, since the old one is already completed and a wait on it
    // would end at once. A wait meant for this showing must therefore begin after this line.
    _closingGiftRewardWindow = engine::CompletionSource<>();
    for (auto* reward : _rewards)
        reward->GetNode().Destroy();
    _rewards.clear();
    for (const auto& gift : _needs.giftManager.GetGift())
        SpawnGift(gift);
    LayOutRewards();
}

/// The rewards side by side, centred.
void GiftRewardWindow::LayOutRewards()
{
    // Three rewards give a middle of 1 and positions -260, 0 and 260; two give 0.5 and -130, 130.
    // With none the loop makes no pass and the middle goes unused.
    const auto middle = static_cast<float>(_rewards.size() - 1) / 2;
    for (std::size_t i = 0; i < _rewards.size(); ++i)
        _rewards[i]->GetNode().Rect().SetAnchoredPosition({(static_cast<float>(i) - middle) * RewardSpacing, 0});
}

engine::Task<> GiftRewardWindow::Show()
{
    OnBeginShow();
    // This comes before the fade, or the window would fade in with the collect button and text of
    // the showing before.
    ResetWindow();
    co_await FadeTo(1);
    OnEndShow();
    SetAlpha(1);
}

void GiftRewardWindow::SpawnGift(const GiftRewardInfo& gift)
{
    auto& view = _parts.giftRewardViewTemplate(_parts.giftHolder);
    view.InitGiftReward(gift.giftType, gift.amount);
    _rewards.push_back(&view);
}

void GiftRewardWindow::ResetWindow()
{
    _giftOpened = false;
    _parts.collectedItemsEnumerationText.SetText("");
    _parts.giftBox.Reset();
    _parts.tapToOpenButton.SetActive(true);
    _parts.collectButton.GetNode().SetActive(false);
}

/// The first touch released anywhere opens the box; later ones wait for Collect.
void GiftRewardWindow::Update(const engine::FrameTime&)
{
    if (_giftOpened || !_needs.input.PrimaryReleasedThisFrame())
        return;
    _giftOpened = true;
    OpenGiftBox();
}

void GiftRewardWindow::OpenGiftBox()
{
    _parts.animator.SetTrigger(OpenBoxTrigger);
    _parts.light.GetNode().SetActive(true);
    _parts.giftHolder.SetActive(true);
    _parts.collectedItemsEnumerationText.SetText(_needs.texts.Get("ui.gift_screen.got_5_hints"));
    _parts.tapToOpenButton.SetActive(false);
    _parts.collectButton.GetNode().SetActive(true);
}

engine::Task<> GiftRewardWindow::CloseGiftWindow()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
    co_await Hide();
}

engine::Task<> GiftRewardWindow::Hide()
{
    OnBeginHide();
    // Waiters are released before the fade, so what follows the window can begin while it is still
    // fading out.
    _closingGiftRewardWindow.TrySetResult();
    co_await FadeTo(0);
    OnEndHide();
}

} // namespace shell
