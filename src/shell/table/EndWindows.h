#pragma once

#include "foundation/audio/IOpenScreens.h"
#include "game/controller/INoMoreMovesWindow.h"
#include "game/end/IWinServices.h"

namespace bridge
{
class NativeViewsManager;
}

namespace shell
{

class WindowsManager;

/// The end-of-deal windows as the table opens them, through the window manager, which also answers
/// whether any window covers the table; the overlay views' manager answers whether one lies over it.
class EndWindows final : public game::IWinWindows, public game::INoMoreMovesWindow, public foundation::IOpenScreens
{
public:
    EndWindows(WindowsManager& windows, const bridge::NativeViewsManager& overlays)
        : _windows(windows), _overlays(overlays)
    {
    }

    engine::Task<> ShowWinWindow(std::shared_ptr<game::GameInfo> gameInfo, game::AnalyticsParameters parameters,
                                 bool newBestTime, bool newBestScore) override;
    engine::Task<> ShowTutorialWinWindow(std::shared_ptr<game::GameInfo> gameInfo) override;

    void SetGameInfo(std::shared_ptr<game::GameInfo> gameInfo) override;
    engine::Task<> Show() override;

    [[nodiscard]] bool AnyWindowOpen() const override;
    [[nodiscard]] bool OverlayShown() const override;

private:
    WindowsManager& _windows;
    const bridge::NativeViewsManager& _overlays;
};

} // namespace shell
