/*
 * Connects the menu's fading view to its controller: the labels and buttons are refreshed as the
 * view begins to show, and the opening is logged and reported once the showing has ended.
 */
#include "shell/menu/MainView.h"

#include "bridge/services/AnalyticsService.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "shell/menu/MainMenuController.h"

namespace shell
{

MainView::MainView(engine::Node& node, engine::Tweens& tweens, Groups groups, MainMenuController& controller,
                   engine::Application& application, engine::Log& log, bridge::AnalyticsService* analytics)
    : FadingView(node, tweens, groups, foundation::BannerState::Show),
      _controller(controller),
      _application(application),
      _log(log),
      _analytics(analytics)
{
}

void MainView::OnBeginShow()
{
    FadingView::OnBeginShow();
    // Done at each showing, since a game played in between may have changed the best score or the
    // save.
    _controller.UpdateView();
}

void MainView::OnEndShow()
{
    FadingView::OnEndShow();
    _log.Debug("main menu shown");
    if (_analytics)
        _analytics->ScreenOpened("Main", 0);
}

void MainView::OnEscapeButton()
{
    _application.Quit();
}

} // namespace shell
