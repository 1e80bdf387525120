#pragma once

#include "engine/core/Event.h"
#include "shell/windows/FadingWindow.h"

#include <memory>
#include <vector>

namespace engine
{
class Button;
class Tasks;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace game
{
class TutorialEventData;
}

namespace shell
{

class ISettingsWindow;
class ITutorialTable;
class ViewsManager;

/// The offer of the guided first game: start it, or skip it for the menu.
class TutorialWindow final : public FadingWindow
{
public:
    static constexpr std::string_view WindowName = "TutorialWindow";
    static constexpr double fadeSeconds = 0.5;

    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& windowGroup;
        engine::CanvasGroup& buttonsGroup;
        engine::Button& startButton;
        engine::Button& skipButton;
    };

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        ViewsManager& views;
        ITutorialTable* table;            // none until the table is connected
        ISettingsWindow* settings;        // none: nothing opens after a skip from the settings
        foundation::AudioProvider* audio; // none: silent
    };

    TutorialWindow(engine::Node& node, Needs needs, Parts parts);

    /// The tutorial's progress; given before the window shows.
    void SetEventData(std::shared_ptr<game::TutorialEventData> eventData) { _tutorialEventData = std::move(eventData); }

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    engine::Task<> StartTutorial();
    engine::Task<> SkipTutorial();
    /// Stores the progress and starts its first stage.
    void SendStartTutorial(std::shared_ptr<game::TutorialEventData> eventData);

protected:
    void Start() override;

private:
    engine::Task<> FadeButtons(float alpha);
    void Click() const;

    Needs _needs;
    Parts _parts;
    std::shared_ptr<game::TutorialEventData> _tutorialEventData;
    std::vector<engine::Subscription> _clicks;
};

} // namespace shell
