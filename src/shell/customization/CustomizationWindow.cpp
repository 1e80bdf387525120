/*
 * Runs the window's life: Start launches the building of the pages, Show waits for that and fades
 * in, and Hide fades out. The done button and the escape key both end in OnDoneClick, which asks
 * the windows manager to close the last window rather than calling Hide itself.
 */
#include "shell/customization/CustomizationWindow.h"

#include "engine/async/Tasks.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "shell/customization/CustomizationManager.h"
#include "shell/customization/CustomizationPagesTabBar.h"
#include "shell/customization/ICustomizationPageView.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

CustomizationWindow::CustomizationWindow(engine::Node& node, Needs needs, Parts parts)
    : WindowBase(node, parts.canvas, foundation::BannerState::Ignore), _needs(needs), _parts(std::move(parts))
{
}

void CustomizationWindow::Start()
{
    // Start can't await, so the task runs on its own and Show learns of its end through the
    // completion source.
    _needs.tasks.Forget(Initialize());
    _done = _parts.doneButton.OnClick.Subscribe([this] { OnDoneClick(); });
}

engine::Task<> CustomizationWindow::Initialize()
{
    co_await _needs.customization.InitializeViewsAsync(_parts.pageViews, _parts.pagesTabBar);
    _initializeTCS.TrySetResult();
}

engine::Task<> CustomizationWindow::Show()
{
    // Holds back a showing that comes before the pages are built; once the source is completed,
    // later showings pass straight through.
    co_await _initializeTCS.Wait();
    OnBeginShow();
    co_await FadeTo(1);
    OnEndShow();
}

void CustomizationWindow::OnBeginShow()
{
    WindowBase::OnBeginShow();
    // Starts transparent, so the fade to 1 begins from nothing.
    _parts.canvasGroup.SetAlpha(0);
}

void CustomizationWindow::OnEndShow()
{
    // Sets full opacity outright, whatever value the fade ended on.
    _parts.canvasGroup.SetAlpha(1);
}

engine::Task<> CustomizationWindow::Hide()
{
    OnBeginHide();
    co_await FadeTo(0);
    OnEndHide();
}

engine::Task<> CustomizationWindow::FadeTo(float alpha)
{
    auto fade = engine::Fade(_needs.tweens, _parts.canvasGroup, alpha, FadeSeconds);
    fade.SetTarget(GetNode().Watch());
    co_await fade;
}

void CustomizationWindow::OnDoneClick()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
    _needs.tasks.Forget(_needs.windows.CloseLastWindow());
}

// If the first tab is already active, SetActiveTab raises only its repeat event and the page stays
// shown; the scroll positions are reset either way.
void CustomizationWindow::ResetCustomizationWindow()
{
    _parts.pagesTabBar.SetActiveTab(0);
    for (auto* page : _parts.pageViews)
        page->ResetScrollPosition();
}

} // namespace shell
