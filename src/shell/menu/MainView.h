#pragma once

#include "shell/menu/FadingView.h"

namespace engine
{
class Application;
class Log;
} // namespace engine

namespace bridge
{
class AnalyticsService;
}

namespace shell
{

class MainMenuController;

/// The main menu: the first view after start-up and the place between games. The back key leaves the app.
class MainView final : public FadingView
{
public:
    MainView(engine::Node& node, engine::Tweens& tweens, Groups groups, MainMenuController& controller,
             engine::Application& application, engine::Log& log, bridge::AnalyticsService* analytics);

    [[nodiscard]] foundation::ViewType GetViewType() const override { return foundation::ViewType::MainMenu; }
    void OnEscapeButton() override;

protected:
    void OnBeginShow() override;
    void OnEndShow() override;

private:
    MainMenuController& _controller;
    engine::Application& _application;
    engine::Log& _log;
    bridge::AnalyticsService* _analytics;
};

} // namespace shell
