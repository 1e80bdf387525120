#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "foundation/screens/WindowBase.h"

#include <optional>
#include <string_view>

namespace engine
{
class Button;
class CanvasGroup;
class Tasks;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace shell
{

class SwipeController;
class WindowsManager;

/// The two pages that introduce the calendar the first time it opens: a deal a day, and the monthly trophies.
class CalendarTutorialWindow final : public foundation::WindowBase
{
public:
    static constexpr std::string_view WindowName = "CalendarTutorialWindow";
    static constexpr double FADING_DURATION = 0.2;

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        WindowsManager& windowsManager;
        foundation::AudioProvider* audio;
    };
    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& canvasGroup;
        engine::CanvasGroup& firstDescriptionGroup;
        engine::CanvasGroup& secondDescriptionGroup;
        engine::Button& nextButton;
        engine::Button& okButton;
        SwipeController& swipeController;
    };

    CalendarTutorialWindow(engine::Node& node, Needs needs, Parts parts);

    /// Ends when the window has hidden; at once when it never showed.
    engine::Task<> Wait() const;
    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    void OnEscapeButton() override {}

protected:
    void Start() override;

private:
    void ShowFirstPage();
    void ShowSecondPage();
    void TurnTo(engine::CanvasGroup& page, engine::CanvasGroup& other);
    engine::Tween FadeIn(engine::CanvasGroup& group);
    engine::Tween FadeOut(engine::CanvasGroup& group);
    void Click();

    Needs _needs;
    Parts _parts;
    std::optional<engine::CompletionSource<>> _closingTCS;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace shell
