#pragma once

namespace shell
{

/// The first screen's choice between the guided tutorial and the menu: the statistics' tutorial flag, the
/// remote wish for the tutorial, and the tutorial window.
class IFirstLaunch
{
public:
    virtual ~IFirstLaunch() = default;
    /// False when the tutorial was shown or is not wanted (then it is booked as skipped).
    [[nodiscard]] virtual bool TutorialWanted() = 0;
    /// Opens the tutorial window, which shows a view later itself.
    virtual void StartTutorial() = 0;
};

} // namespace shell
