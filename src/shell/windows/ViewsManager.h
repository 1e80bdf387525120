#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/screens/ViewBase.h"
#include "game/controller/IGameScreens.h"
#include "game/controller/IGameViews.h"
#include "shell/windows/ICalendarContext.h"

#include <vector>

namespace engine
{
class Tasks;
}

namespace foundation
{
class BackButton;
}

namespace shell
{

class IFirstLaunch;
class IOverlayViews;
class InputManager;
class WindowsManager;
struct StartupProgress;

/// The full-screen views of the game scene, exactly one of them active; every change holds the input lock.
class ViewsManager final : public engine::Component, public game::IGameViews, public game::ICalendarView
{
public:
    struct Needs
    {
        engine::Tasks& tasks;
        InputManager& input;
        WindowsManager& windows;
        foundation::BackButton& backButton;
        StartupProgress& startup;
        const IOverlayViews* overlays; // none until the plug-in's overlay views are connected
        IFirstLaunch* firstLaunch;     // none until the tutorial is connected: the menu comes first
    };

    ViewsManager(engine::Node& node, Needs needs);

    /// The scene's views, in a fixed order; given once, when they are built.
    void SetViews(std::vector<foundation::ViewBase*> allViews) { _allViews = std::move(allViews); }

    engine::Event<foundation::ViewBase&> OnUpdateCurrentView;

    [[nodiscard]] foundation::ViewBase* ActiveView() const { return _activeView; }

    /// Hides every view at once, then chooses the first screen when start-up has finished or when it does.
    void Initialize();

    engine::Task<> ShowView(foundation::ViewType viewType) override;
    engine::Task<> ShowCalendarView(bool fromDaily, bool isReplayGame, bool resetCalendarPointer) override;
    /// Hides the active view and leaves none active; no lock and no event.
    engine::Task<> HideActive() override;
    /// Shows the active view again; no lock and no event.
    engine::Task<> ShowActive();

    /// The first view of that type; a missing one is a programming error and throws.
    [[nodiscard]] foundation::ViewBase& GetView(foundation::ViewType viewType) const;
    [[nodiscard]] bool HasView(foundation::ViewType viewType) const;
    void HideAllFast();
    void OnSceneLoaded();
    /// The back key, when no overlay view and no window takes it: to the active view.
    void OnEscape();

protected:
    void Start() override;

private:
    [[nodiscard]] foundation::ViewBase* FindView(foundation::ViewType viewType) const;

    Needs _needs;
    std::vector<foundation::ViewBase*> _allViews;
    foundation::ViewBase* _activeView = nullptr;
    engine::Subscription _back;
    engine::Subscription _sceneLoaded;
};

} // namespace shell
