/*
 * Answers the banner rules' questions from the live managers at the moment of asking, with nothing
 * cached. Changes of view and of window are merged into one event without a payload, so a listener
 * has to ask again after each raise.
 */
#include "shell/ads/BannerScreens.h"

#include "game/controller/IRunningGame.h"
#include "game/model/GameInfo.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

BannerScreens::BannerScreens(ViewsManager& views, WindowsManager& windows, const game::IRunningGame& games)
    : _views(views), _windows(windows), _games(games)
{
    _viewChanged = _views.OnUpdateCurrentView.Subscribe([this](foundation::ViewBase&) { _changed.Raise(); });
    _windowChanged = _windows.OnUpdateCurrentWindow.Subscribe([this](foundation::WindowBase*) { _changed.Raise(); });
}

std::optional<foundation::BannerState> BannerScreens::TopWindowBanner() const
{
    const auto* window = _windows.ActiveWindow();
    return window ? std::optional(window->GetBannerState()) : std::nullopt;
}

std::optional<foundation::BannerState> BannerScreens::ActiveViewBanner() const
{
    const auto* view = _views.ActiveView();
    return view ? std::optional(view->GetBannerState()) : std::nullopt;
}

bool BannerScreens::TutorialGame() const
{
    // With no game running the answer is false, the same as for a game from any other source.
    const auto game = _games.CurrentGame();
    return game && game->gameSource == game::GameSource::tutorial;
}

} // namespace shell
