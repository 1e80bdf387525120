#pragma once

#include "shell/windows/IFirstLaunch.h"

#include <functional>

namespace bridge
{
class Facade;
}

namespace foundation
{
class PrefsBool;
}

namespace shell
{

/// The first screen's choice: the menu once the tutorial was shown; the menu, with the tutorial booked as
/// skipped, while the remote configuration does not ask for it; else the tutorial window, when there is one.
class FirstLaunch final : public IFirstLaunch
{
public:
    static constexpr const char* ONBOARDING_KEY = "onboardingDemonstration";

    /// `tutorialShowed`: the statistics' flag, there once the table is built. `openTutorial`: none until the
    /// tutorial is connected, and then a wish for it still opens the menu.
    FirstLaunch(bridge::Facade& bridge, std::function<foundation::PrefsBool&()> tutorialShowed,
                std::function<void()> openTutorial = {})
        : _bridge(bridge), _tutorialShowed(std::move(tutorialShowed)), _openTutorial(std::move(openTutorial))
    {
    }

    [[nodiscard]] bool TutorialWanted() override;
    void StartTutorial() override { _openTutorial(); }

private:
    bridge::Facade& _bridge;
    std::function<foundation::PrefsBool&()> _tutorialShowed;
    std::function<void()> _openTutorial;
};

} // namespace shell
