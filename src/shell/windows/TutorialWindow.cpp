/*
 * Offers the tutorial in a window that fades in two stages and runs one flow for each of its two
 * buttons. Starting hands the event data to the table; skipping books the tutorial as shown,
 * switches to the main menu and may reopen the settings. Both flows take the event data stored
 * beforehand by SetEventData or SendStartTutorial.
 */
#include "shell/windows/TutorialWindow.h"

#include "engine/async/Tasks.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "game/tutorial/TutorialEventData.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/ITutorialTable.h"
#include "shell/windows/ViewsManager.h"

namespace shell
{

TutorialWindow::TutorialWindow(engine::Node& node, Needs needs, Parts parts)
    : FadingWindow(node, parts.canvas, parts.windowGroup, needs.tweens), _needs(needs), _parts(parts)
{
}

void TutorialWindow::Start()
{
    _clicks.push_back(_parts.startButton.OnClick.Subscribe([this] { _needs.tasks.Forget(StartTutorial()); }));
    _clicks.push_back(_parts.skipButton.OnClick.Subscribe([this] { _needs.tasks.Forget(SkipTutorial()); }));
}

void TutorialWindow::Click() const
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

engine::Task<> TutorialWindow::FadeButtons(float alpha)
{
    auto fade = engine::Fade(_needs.tweens, _parts.buttonsGroup, alpha, fadeSeconds);
    fade.SetTarget(GetNode().Watch());
    co_await fade;
}

/// The panel first, then its buttons.
engine::Task<> TutorialWindow::Show()
{
    OnBeginShow();
    SetAlpha(0);
    // The buttons have a group of their own, so they can stay invisible while the panel fades in.
    _parts.buttonsGroup.SetAlpha(0);
    co_await engine::Fade(_needs.tweens, _parts.windowGroup, 1, fadeSeconds).SetTarget(GetNode().Watch());
    co_await FadeButtons(1);
    OnEndShow();
    SetAlpha(1);
    _parts.buttonsGroup.SetAlpha(1);
}

engine::Task<> TutorialWindow::Hide()
{
    OnBeginHide();
    co_await engine::Fade(_needs.tweens, _parts.windowGroup, 0, fadeSeconds).SetTarget(GetNode().Watch());
    OnEndHide();
    // Reset after the fade, so the buttons go out together with the panel instead of vanishing
    // ahead of it.
    _parts.buttonsGroup.SetAlpha(0);
}

/// The showing of the game view closes this window.
engine::Task<> TutorialWindow::StartTutorial()
{
    Click();
    // With no table or no event data the click just sounds and the window stays open.
    if (_needs.table && _tutorialEventData)
        co_await _needs.table->PlayTutorial(_tutorialEventData);
}

engine::Task<> TutorialWindow::SkipTutorial()
{
    const auto eventData = _tutorialEventData;
    if (_needs.table)
        _needs.table->SetTutorialShowed();
    auto switching = _needs.views.ShowView(foundation::ViewType::MainMenu);
    // The skip is booked without waiting for the view switch to end; the settings below do wait,
    // since ShowView closes open windows.
    if (eventData)
        eventData->Skip();
    Click();
    co_await switching;
    if (eventData && eventData->StartedFromSettings() && _needs.settings)
        _needs.settings->Open();
}

void TutorialWindow::SendStartTutorial(std::shared_ptr<game::TutorialEventData> eventData)
{
    SetEventData(std::move(eventData));
    // Goes through the member because the parameter has been moved from.
    _tutorialEventData->Start();
}

} // namespace shell
