#pragma once

#include "engine/core/Event.h"
#include "foundation/screens/BannerState.h"

#include <optional>

namespace bridge
{

/// The screens under the overlay views as the banner rules read them; the app's view and window managers
/// answer through it.
class IBannerScreens
{
public:
    virtual ~IBannerScreens() = default;
    /// The banner wish of the top window; none while no window is open.
    [[nodiscard]] virtual std::optional<foundation::BannerState> TopWindowBanner() const = 0;
    /// The banner wish of the active view; none while no view is active.
    [[nodiscard]] virtual std::optional<foundation::BannerState> ActiveViewBanner() const = 0;
    /// A tutorial game runs: it is played without a banner.
    [[nodiscard]] virtual bool TutorialGame() const = 0;
    /// Raised when the active view or the top window changes.
    virtual engine::Event<>& ScreensChanged() = 0;
};

} // namespace bridge
