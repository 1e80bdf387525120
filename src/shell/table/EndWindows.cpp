/*
 * Fetches the window that fits the end of the deal, fills it with that deal's data and awaits the
 * window manager's showing of it. The two questions about what covers the table go to the two
 * managers.
 */
#include "shell/table/EndWindows.h"

#include "bridge/nativeviews/NativeViewsManager.h"
#include "game/model/GameInfo.h"
#include "shell/table/BridgeGameReports.h"
#include "shell/table/TutorialProgress.h"
#include "shell/windows/NoMoreMovesWindow.h"
#include "shell/windows/TutorialWinWindow.h"
#include "shell/windows/WinWindow.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

engine::Task<> EndWindows::ShowWinWindow(std::shared_ptr<game::GameInfo> gameInfo, game::AnalyticsParameters parameters,
                                         bool newBestTime, bool newBestScore)
{
    auto& window = _windows.GetWindow<WinWindow>();
    window.InitializeWindow(newBestTime, newBestScore, std::move(gameInfo));
    // The parameters have to be set before ShowWindow, which receives nothing but the window.
    window.SetOnShowEventParameters(BridgeGameReports::ToAnyMap(parameters));
    co_await _windows.ShowWindow(window);
}

engine::Task<> EndWindows::ShowTutorialWinWindow(std::shared_ptr<game::GameInfo> gameInfo)
{
    auto& window = _windows.GetWindow<TutorialWinWindow>();
    // The deal is dereferenced here, so it must not be null; a fresh progress object is made for
    // each showing.
    window.tutorialEventData = std::make_shared<TutorialProgress>(gameInfo->tutorialEventData);
    co_await _windows.ShowWindow(window);
}

void EndWindows::SetGameInfo(std::shared_ptr<game::GameInfo> gameInfo)
{
    // Show passes no deal, so the deal must be set here before it.
    _windows.GetWindow<NoMoreMovesWindow>().Initialize(std::move(gameInfo));
}

engine::Task<> EndWindows::Show()
{
    co_await _windows.ShowWindow(_windows.GetWindow<NoMoreMovesWindow>());
}

bool EndWindows::AnyWindowOpen() const
{
    return _windows.OpenedSomeWindow();
}

bool EndWindows::OverlayShown() const
{
    return _overlays.NowActive();
}

} // namespace shell
