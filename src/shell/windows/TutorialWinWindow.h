#pragma once

#include "engine/core/Event.h"
#include "shell/windows/EndWindowNeeds.h"
#include "shell/windows/FadingWindow.h"

#include <memory>

namespace engine
{
class Button;
}

namespace shell
{

class ISettingsWindow;
class ITutorialEventData;

/// The window that ends the guided tutorial game and takes the player back where the tutorial began.
class TutorialWinWindow final : public FadingWindow
{
public:
    static constexpr std::string_view WindowName = "TutorialWinWindow";

    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& groupWindow;
        engine::Button& continueButton;
    };

    TutorialWinWindow(engine::Node& node, EndWindowNeeds needs, ISettingsWindow* settings, Parts parts);

    /// The tutorial's steps; given by the game before the window shows.
    std::shared_ptr<ITutorialEventData> tutorialEventData;

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    engine::Task<> GoToMenu();

protected:
    void Start() override;

private:
    EndWindowNeeds _needs;
    ISettingsWindow* _settings;
    Parts _parts;
    engine::Subscription _continue;
};

} // namespace shell
