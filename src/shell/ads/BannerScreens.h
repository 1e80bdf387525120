/*
 * Adapts the shell's view and window managers and the running game to the interface the banner
 * rules read. It holds plain references, so all three must outlive it.
 */
#pragma once

#include "bridge/ads/IBannerScreens.h"

namespace game
{
class IRunningGame;
}

namespace shell
{

class ViewsManager;
class WindowsManager;

/// The active view and the top window as the banner rules read them.
class BannerScreens final : public bridge::IBannerScreens
{
public:
    BannerScreens(ViewsManager& views, WindowsManager& windows, const game::IRunningGame& games);

    [[nodiscard]] std::optional<foundation::BannerState> TopWindowBanner() const override;
    [[nodiscard]] std::optional<foundation::BannerState> ActiveViewBanner() const override;
    [[nodiscard]] bool TutorialGame() const override;
    engine::Event<>& ScreensChanged() override { return _changed; }

private:
    ViewsManager& _views;
    WindowsManager& _windows;
    const game::IRunningGame& _games;
    // Declared before the two subscriptions, so it is destroyed after them: their handlers raise
    // it.
    engine::Event<> _changed;
    engine::Subscription _viewChanged;
    engine::Subscription _windowChanged;
};

} // namespace shell
