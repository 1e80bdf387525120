#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "foundation/prefs/PrefsBool.h"
#include "foundation/screens/ViewBase.h"
#include "shell/windows/ICalendarContext.h"

namespace engine
{
class Button;
class CanvasGroup;
class Tasks;
class Tweens;
} // namespace engine

namespace bridge
{
class AnalyticsService;
}

namespace foundation
{
class AudioProvider;
}

namespace shell
{

class CalendarScreenController;
class InputManager;
class SwipeController;
class ViewsManager;
class WindowsManager;

/// The daily-challenge view: the month grid with its progress and trophy, opened with a context that says
/// whether it comes back from a daily game. The first opening shows the onboarding before the month.
class CalendarScreenView final : public foundation::ViewBase, public ICalendarContext
{
public:
    static constexpr double FadingDuration = 0.3;

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        engine::IPreferences& preferences;
        InputManager& inputManager;
        ViewsManager& viewsManager;
        WindowsManager& windowsManager;
        bridge::AnalyticsService* analytics;
        foundation::AudioProvider* audio;
    };
    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& canvasGroup;
        engine::Button& backToMainMenuButton;
        engine::Button& settingsButton;
        CalendarScreenController& calendarScreenController;
        SwipeController& swipeController;
    };

    CalendarScreenView(engine::Node& node, Needs needs, Parts parts);

    /// For the next show only: a show uses its context up.
    void SetContext(CalendarScreenContext context) override { _calendarScreenContext = context; }
    [[nodiscard]] foundation::ViewType GetViewType() const override { return foundation::ViewType::Calendar; }
    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    void OnEscapeButton() override;

    foundation::PrefsBool IsCalendarTutorialShown;

protected:
    void Start() override;
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnEndHide() override;

private:
    engine::Task<> ShowOnboarding();
    engine::Task<> FadeTo(float alpha);
    void Click();

    Needs _needs;
    Parts _parts;
    CalendarScreenContext _calendarScreenContext;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace shell
