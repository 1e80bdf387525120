#include "shell/daily/CalendarScreenView.h"

#include "bridge/services/AnalyticsService.h"
#include "engine/async/Tasks.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "shell/daily/CalendarScreenController.h"
#include "shell/daily/CalendarTutorialWindow.h"
#include "shell/daily/SwipeController.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

CalendarScreenView::CalendarScreenView(engine::Node& node, Needs needs, Parts parts)
    : ViewBase(node, parts.canvas, foundation::BannerState::Ignore),
      IsCalendarTutorialShown(needs.preferences, "was-shown-onboarding", false),
      _needs(needs),
      _parts(parts)
{
}

void CalendarScreenView::Start()
{
    _parts.swipeController.SetEnabled(false);
    _subscriptions.push_back(_parts.backToMainMenuButton.OnClick.Subscribe([this] { OnEscapeButton(); }));
    _subscriptions.push_back(_parts.settingsButton.OnClick.Subscribe([this] {
        Click();
        _needs.windowsManager.OpenSettings();
    }));
}

void CalendarScreenView::Click()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

engine::Task<> CalendarScreenView::Show()
{
    const auto context = std::exchange(_calendarScreenContext, CalendarScreenContext{});
    if (!IsCalendarTutorialShown.Value())
        co_await ShowOnboarding();
    OnBeginShow();
    auto fade = FadeTo(1);
    co_await _parts.calendarScreenController.CalendarShowAsync(context);
    co_await fade;
    OnEndShow();
}

namespace
{

/// Lets go of one hold of the touch lock for its life and takes it back at its end, however the flow ends: the
/// holder's own guard lets go of it again when the game quits in the middle.
class LoosenedLock
{
public:
    explicit LoosenedLock(InputManager& input) : _input(input) { _input.UnlockTouches(); }
    ~LoosenedLock() { _input.LockTouches(); }
    LoosenedLock(const LoosenedLock&) = delete;
    LoosenedLock& operator=(const LoosenedLock&) = delete;

private:
    InputManager& _input;
};

} // namespace

/// The view manager holds the lock through the show; the onboarding must take touches, so it is let go of
/// while the window is open, and taken again after.
engine::Task<> CalendarScreenView::ShowOnboarding()
{
    const LoosenedLock loosened(_needs.inputManager);
    auto* window = co_await _needs.windowsManager.OpenWindow<CalendarTutorialWindow>();
    co_await window->Wait();
    IsCalendarTutorialShown.Set(true);
}

engine::Task<> CalendarScreenView::Hide()
{
    OnBeginHide();
    auto fade = FadeTo(0);
    co_await _parts.calendarScreenController.CalendarHideAsync();
    co_await fade;
    OnEndHide();
}

engine::Task<> CalendarScreenView::FadeTo(float alpha)
{
    auto fade = engine::Fade(_needs.tweens, _parts.canvasGroup, alpha, FadingDuration);
    fade.SetTarget(GetNode().Watch());
    co_await fade;
}

void CalendarScreenView::OnBeginShow()
{
    ViewBase::OnBeginShow();
    _parts.calendarScreenController.Initialize();
}

void CalendarScreenView::OnEndShow()
{
    ViewBase::OnEndShow();
    _parts.canvasGroup.SetAlpha(1);
    _parts.swipeController.SetEnabled(true);
    if (_needs.analytics)
        _needs.analytics->ScreenOpened("Calendar", 0);
}

void CalendarScreenView::OnEndHide()
{
    ViewBase::OnEndHide();
    _parts.canvasGroup.SetAlpha(0);
    _parts.swipeController.SetEnabled(false);
}

void CalendarScreenView::OnEscapeButton()
{
    _needs.tasks.Forget(_needs.viewsManager.ShowView(foundation::ViewType::MainMenu));
    Click();
}

} // namespace shell
