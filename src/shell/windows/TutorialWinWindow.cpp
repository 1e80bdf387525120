/*
 * Books the end of a tutorial game and leads back to the view it was opened from. Show moves the
 * tutorial to its next step before the fade, and the button runs GoToMenu, which completes that
 * step. Both use tutorialEventData, so it must be set before Show.
 */
#include "shell/windows/TutorialWinWindow.h"

#include "engine/async/Tasks.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioProvider.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/ITutorialEventData.h"
#include "shell/windows/ViewsManager.h"

namespace shell
{

TutorialWinWindow::TutorialWinWindow(engine::Node& node, EndWindowNeeds needs, ISettingsWindow* settings, Parts parts)
    : FadingWindow(node, parts.canvas, parts.groupWindow, needs.tweens),
      _needs(needs),
      _settings(settings),
      _parts(parts)
{
}

void TutorialWinWindow::Start()
{
    _continue = _parts.continueButton.OnClick.Subscribe([this] { _needs.tasks.Forget(GoToMenu()); });
}

engine::Task<> TutorialWinWindow::Show()
{
    OnBeginShow();
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::WinAnimation);
    tutorialEventData->CompleteAndNextStep();
    co_await FadeTo(1);
    OnEndShow();
    SetAlpha(1);
}

engine::Task<> TutorialWinWindow::Hide()
{
    OnBeginHide();
    co_await FadeTo(0);
    OnEndHide();
}

/// The view switch closes this window; the settings the tutorial was started from open again once it is done.
engine::Task<> TutorialWinWindow::GoToMenu()
{
    // Holds the step data for the whole flow, since it is read again after the switch that closes
    // this window.
    const auto data = tutorialEventData;
    data->CompleteStep();
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
    auto switching = _needs.views.ShowView(data->OpenedFrom());
    if (_needs.game)
        _needs.game->SetTutorialShowed();
    co_await switching;
    // Opened after the switch has finished, because ShowView closes open windows on its way.
    if (data->StartedFromSettings() && _settings)
        _settings->Open();
}

} // namespace shell
