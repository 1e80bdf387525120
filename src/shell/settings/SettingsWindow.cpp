/*
 * Runs the settings popup on nodes that its layout has already built. Start binds the buttons and
 * switches and hides the rows not offered here; each showing then restacks the rows, slides the
 * panel in and stops the running game, which goes on once the window is hidden. Done and the
 * escape button share one path, a delayed close beside the slide-out. Opening a page or the
 * tutorial is a task that holds a touch lock, and the tutorial's goes on after the windows have
 * closed.
 */
#include "shell/settings/SettingsWindow.h"

#include "bridge/services/Facade.h"
#include "engine/async/Tasks.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/ui/SimpleClickButton.h"
#include "foundation/ui/ToggleLikeIos.h"
#include "game/controller/GameController.h"
#include "game/controller/GameManager.h"
#include "game/model/GameInfo.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/IHowToPlay.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

#include <algorithm>

namespace shell
{

namespace
{
// A row lower than this is a thin one (a rule) that sits closer to its neighbours.
constexpr float ThinRow = 53;
// Runs from one row's bottom to the next row's top, so rows 120 high start 157 apart.
constexpr float RowGap = 37;
// Comes off the gap on both sides of a thin row, which leaves 37 - 14 = 23 above and below it.
constexpr float ThinPull = 14;
} // namespace

// The ground's laid-out alpha is kept as its full strength, because Animate overwrites the image's
// own. If it is 0.8, a showing fades from 0 to 0.8.
SettingsWindow::SettingsWindow(engine::Node& node, Needs needs, Parts parts)
    : WindowBase(node, parts.canvas, foundation::BannerState::Ignore),
      _needs(std::move(needs)),
      _parts(parts),
      _backgroundAlpha(parts.background.Color().a)
{
}

void SettingsWindow::Start()
{
    // The handlers capture this, so the window holds their subscriptions; a click cannot wait for
    // a task, so tasks go to Forget.
    _subscriptions.push_back(_parts.doneButton.OnClick.Subscribe([this] { DoneClick(); }));
    _subscriptions.push_back(_parts.helpCenter.OnClick.Subscribe([this] { OnHelpCenterButtonClick(); }));
    _subscriptions.push_back(_parts.privacy.OnClick.Subscribe([this] { _needs.tasks.Forget(OnPrivacyClick()); }));
    _subscriptions.push_back(_parts.eula.OnClick.Subscribe([this] { _needs.tasks.Forget(OnEulaClick()); }));
    _subscriptions.push_back(_parts.reviseConsent.OnClick.Subscribe([this] { OnReviseConsent(); }));
    _subscriptions.push_back(_parts.howToPlay.OnClick.Subscribe([this] { _needs.tasks.Forget(OnHowToPlay()); }));
    auto& settings = _needs.settings;
    _parts.soundToggle.Initialize(settings.Sound(), _needs.dragThreshold);
    _parts.musicToggle.Initialize(settings.Music(), _needs.dragThreshold);
    _parts.vibrationToggle.Initialize(settings.Vibration(), _needs.dragThreshold);
    UpdateFooterText();
    _subscriptions.push_back(settings.OnUserIDUpdated.Subscribe([this] { UpdateFooterText(); }));
    UpdateView();
}

void SettingsWindow::UpdateFooterText()
{
    _parts.footerText.SetText(_needs.settings.GetFooter(_needs.currentYear()));
}

/// The rows that the device and the plug-in offer, as known on the first frame.
/// The row that holds the vibration switch, at its right.
engine::Node& SettingsWindow::VibrationRow() const
{
    // The switch lies some levels below its row, so the climb stops at the ancestor directly under
    // panelTransform; hiding that node hides the whole row and not just the switch.
    auto* node = &_parts.vibrationToggle.GetNode();
    while (node->Parent() && node->Parent() != &_parts.panelTransform)
        node = node->Parent();
    return *node;
}

void SettingsWindow::UpdateView()
{
    // These conditions are not read again in UpdatePositions, so a later change shows only after
    // another UpdateView. Restacking comes last because it skips inactive rows and closes up their
    // places.
    VibrationRow().SetActive(_needs.hasVibrator);
    _parts.helpCenter.GetNode().SetActive(_needs.settings.IsHelpCenterAvailable);
    _parts.reviseConsent.GetNode().SetActive(_needs.settings.IsConsentRequired);
    _parts.howToPlay.GetNode().SetActive(_needs.howToPlay != nullptr);
    UpdatePositions();
}

/// Stacks the shown rows from the first one's place down, 37 apart; a thin row sits 14 higher and pulls the
/// next one 14 closer.
void SettingsWindow::UpdatePositions()
{
    auto& panel = _parts.panelTransform;
    if (panel.ChildCount() == 0)
        return;
    // The first child's own place is the start of every pass, even when that child is hidden. Keep
    // a full-height row there: a thin one would move up by 14 at each call.
    float y = panel.Child(0).Rect().AnchoredPosition().y;
    for (std::size_t i = 0; i < panel.ChildCount(); ++i)
    {
        auto& rect = panel.Child(i).Rect();
        if (!panel.Child(i).ActiveSelf())
            continue;
        // After a row of 120 at y = 0 the next is due at -157. A rule 4 high goes to -143 instead,
        // and the row after it to -143 - 4 - 37 + 14 = -170.
        const float height = rect.SizeDelta().y;
        const float pull = height < ThinRow ? ThinPull : 0;
        y += pull;
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        y = y - height - RowGap + pull;
    }
    // y is already one gap past the last row, so that gap is given back. Two rows of 120 leave y
    // at -314 and a height of 277.
    FitPanel(-(y + RowGap));
}

/// The panel takes the height of its rows and footer, and shrinks as a whole on a screen too low for it.
void SettingsWindow::FitPanel(float rowsHeight)
{
    auto& panel = _parts.content.Rect();
    const float height = PanelChrome + rowsHeight + FooterHeight;
    panel.SetSizeDelta({panel.SizeDelta().x, height});
    // Rows of 1232 make a panel of 426 + 1232 + 280 = 1938. A window 1600 high leaves 1504, so the
    // scale is about 0.78; at 2436 it stays 1, as the panel is never enlarged.
    const float room = GetNode().Rect().Size().y - 2 * ScreenMargin;
    const float scale = room > 0 ? std::min(1.0F, room / height) : 1.0F;
    panel.SetLocalScale({scale, scale, 1});
}

void SettingsWindow::OnBeginShow()
{
    WindowBase::OnBeginShow();
    UpdatePositions(); // the screen may have another shape than at the last showing
    ShowWindowAnimation();
    SetGamePlaying(false);
}

void SettingsWindow::OnEndShow()
{
    if (_needs.bridge)
        _needs.bridge->Analytics().PopupOpened("Settings", 0);
}

void SettingsWindow::OnEndHide()
{
    WindowBase::OnEndHide();
    SetGamePlaying(true);
}

void SettingsWindow::SetGamePlaying(bool playing)
{
    if (const auto game = _needs.gameManager ? _needs.gameManager->CurrentGame() : nullptr)
        game->playing = playing;
}

void SettingsWindow::ShowWindowAnimation()
{
    Animate(-SlideDistance, 0, 0, 1);
}

void SettingsWindow::HideWindowAnimation()
{
    Animate(0, -SlideDistance, 1, 0);
}

/// The touch lock is held by the animation and given back when it ends, or when the window goes.
void SettingsWindow::Animate(float fromY, float toY, float fromAlpha, float toAlpha)
{
    // Each slide adds a lock of its own, so one that starts before another has ended does not
    // release the other's.
    _animationLocks.push_back(game::InputLockGuard(_needs.input));
    _parts.background.SetAlpha(_backgroundAlpha * fromAlpha);
    engine::Fade(_needs.tweens, _parts.background, _backgroundAlpha * toAlpha, AnimationSeconds).SetTarget(Watch());
    auto& content = _parts.content.Rect();
    content.SetLocalPosition({0, fromY, 0});
    engine::Tween move = _needs.tweens.To<float>([&content] { return content.LocalPosition().y; },
                                                 [&content](float y) {
                                                     content.SetLocalPosition({0, y, 0});
                                                 },
                                                 toY, AnimationSeconds);
    move.OnComplete([this] { _animationLocks.pop_back(); })
        .OnKill([this] {
            // A killed slide may find the list already empty, and pop_back on an empty vector is
            // undefined.
            if (!_animationLocks.empty())
                _animationLocks.pop_back();
        })
        .SetTarget(Watch());
}

void SettingsWindow::Click()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

/// The window is taken off 0.2 s after the tap, while its 0.3 s slide-out still runs.
void SettingsWindow::DoneClick()
{
    _needs.tasks.Forget(CloseWindowDelay());
    Click();
    HideWindowAnimation();
}

engine::Task<> SettingsWindow::CloseWindowDelay()
{
    co_await _needs.tasks.Delay(CloseDelay);
    _needs.tasks.Forget(_needs.windows.CloseUntilThisWindow(*this));
}

void SettingsWindow::OnHelpCenterButtonClick()
{
    Click();
    if (_needs.bridge)
        _needs.bridge->Support().ShowHelpCenter();
}

void SettingsWindow::OnReviseConsent()
{
    Click();
    if (_needs.bridge)
        _needs.bridge->GDPR().ReviseConsent();
}

engine::Task<> SettingsWindow::OnEulaClick()
{
    return OpenPage(_needs.settings.App().eulaPage);
}

engine::Task<> SettingsWindow::OnPrivacyClick()
{
    return OpenPage(_needs.settings.App().privacyPage);
}

engine::Task<> SettingsWindow::OpenPage(std::string address)
{
    Click();
    // Lives until the coroutine ends, so touches stay locked while the page call is awaited. An
    // address that pageAddress turns down releases it at once.
    const auto lock = game::InputLockGuard(_needs.input);
    const auto url = _needs.pageAddress(address);
    if (url && _needs.bridge)
        co_await _needs.bridge->External().OpenWebViewAsync(*url);
}

// A daily game on the table leads back to the calendar, any other game to the main menu. Away from
// the table, only an open calendar leads back to itself.
foundation::ViewType SettingsWindow::TutorialReturn() const
{
    const auto* active = _needs.views.ActiveView();
    const auto type = active ? active->GetViewType() : foundation::ViewType::MainMenu;
    if (type == foundation::ViewType::Game)
    {
        const auto game = _needs.gameManager ? _needs.gameManager->CurrentGame() : nullptr;
        const bool daily = game && game->gameSource == game::GameSource::daily;
        return daily ? foundation::ViewType::Calendar : foundation::ViewType::MainMenu;
    }
    return type == foundation::ViewType::Calendar ? foundation::ViewType::Calendar : foundation::ViewType::MainMenu;
}

// Requires howToPlay, which is used below without a check; UpdateView hides the row when there is
// none.
engine::Task<> SettingsWindow::OnHowToPlay()
{
    Click();
    auto lock = game::InputLockGuard(_needs.input);
    if (_needs.game)
        _needs.game->EnableBottomCardsOnDeck();
    // Must be asked before the views change, since the answer depends on the active one.
    const auto returnTo = TutorialReturn();
    const auto* active = _needs.views.ActiveView();
    const auto game = _needs.gameManager ? _needs.gameManager->CurrentGame() : nullptr;
    if (active && active->GetViewType() == foundation::ViewType::Game && game &&
        game->gameSource != game::GameSource::daily && game->gameSource != game::GameSource::tutorial)
    {
        if (_needs.gameController)
            _needs.gameController->SaveClassicGame();
        if (_needs.bridge)
            _needs.bridge->Game().ReportPause();
    }
    // Closing all windows can destroy this one, so what is needed later is first copied into the
    // coroutine's locals. Read no member after the first co_await.
    auto* howToPlay = _needs.howToPlay;
    auto& views = _needs.views;
    auto& tasks = _needs.tasks;
    co_await engine::WhenAll(_needs.windows.CloseAllWindows(), views.HideActive());
    howToPlay->PrepareTutorialFromSettings(returnTo);
    co_await views.ShowView(foundation::ViewType::Game);
    co_await tasks.NextFrame();
    // Touches come back only after the game view is shown and one more frame has passed, just
    // before the tutorial starts.
    lock = {};
    howToPlay->StartTutorialGame();
}

} // namespace shell
