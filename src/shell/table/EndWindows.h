#pragma once

#include "foundation/audio/IOpenScreens.h"
#include "game/controller/INoMoreMovesWindow.h"
#include "game/end/IWinServices.h"

namespace shell
{

class WindowsManager;

/// The end-of-deal windows as the table opens them, through the window manager, which also answers
/// whether any window covers the table.
class EndWindows final : public game::IWinWindows, public game::INoMoreMovesWindow, public foundation::IOpenScreens
{
public:
    explicit EndWindows(WindowsManager& windows) : _windows(windows) {}

    engine::Task<> ShowWinWindow(std::shared_ptr<game::GameInfo> gameInfo, game::AnalyticsParameters parameters,
                                 bool newBestTime, bool newBestScore) override;
    engine::Task<> ShowTutorialWinWindow(std::shared_ptr<game::GameInfo> gameInfo) override;

    void SetGameInfo(std::shared_ptr<game::GameInfo> gameInfo) override;
    engine::Task<> Show() override;

    [[nodiscard]] bool AnyWindowOpen() const override;
    [[nodiscard]] bool OverlayShown() const override { return false; }

private:
    WindowsManager& _windows;
};

} // namespace shell
