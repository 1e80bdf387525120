#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/screens/WindowBase.h"
#include "game/controller/IGameScreens.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class CanvasScaler;
class Scenes;
class Tasks;
} // namespace engine

namespace foundation
{
class BackButton;
}

namespace shell
{

class IOverlayViews;
class ISettingsWindow;
class InputManager;

/// The popup windows: each is made once from the template registered under "Windows/<its name>" and reused;
/// the open ones lie on a stack whose top is the active window. Every transition holds the input lock.
/// A window class names itself by `static constexpr std::string_view WindowName`.
class WindowsManager final : public engine::Component, public game::IWindows
{
public:
    static constexpr glm::vec2 DEFAULT_CANVAS_RESOLUTION{1125, 2436};

    struct Needs
    {
        engine::Scenes& scenes;
        engine::Tasks& tasks;
        InputManager& input;
        foundation::BackButton& backButton;
        const IOverlayViews* overlays; // none until the plug-in's overlay views are connected
        ISettingsWindow* settings;     // none until the settings window is connected
    };

    /// `container`: where the windows are made; `scaler`: the scaler of the windows' canvas.
    WindowsManager(engine::Node& node, Needs needs, engine::Node& container, engine::CanvasScaler& scaler);

    engine::Event<> OnClosedAllWindows;
    engine::Event<foundation::WindowBase*> OnUpdateCurrentWindow; // the new top window, or null

    [[nodiscard]] bool OpenedSomeWindow() const override { return !_allWindows.empty(); }
    /// Opens the settings window without waiting, when one is connected.
    void OpenSettings() override;
    [[nodiscard]] foundation::WindowBase* ActiveWindow() const;
    /// The open windows, bottom first.
    [[nodiscard]] const std::vector<foundation::WindowBase*>& OpenWindows() const { return _allWindows; }

    /// The one window of the class, made on first use, always handed back hidden (even when it is open).
    template <typename T>
    T& GetWindow()
    {
        return dynamic_cast<T&>(GetWindow(T::WindowName, TypeName<T>()));
    }

    template <typename T>
    engine::Task<T*> OpenWindow()
    {
        auto& window = GetWindow<T>();
        co_await ShowWindow(window);
        co_return &window;
    }

    template <typename T>
    engine::Task<> OpenWindowAndHideOther()
    {
        return ShowWindowAndHideOther(GetWindow<T>());
    }

    engine::Task<> ShowWindow(foundation::WindowBase& window);
    engine::Task<> ShowWindowAndHideOther(foundation::WindowBase& window);
    engine::Task<> CloseLastWindow();
    /// The caller has taken the window off the stack already.
    engine::Task<> CloseWindow(foundation::WindowBase& window);
    /// Closes from the top down to the given window; every window when it is not open.
    engine::Task<> CloseUntilThisWindow(foundation::WindowBase& window);
    engine::Task<> CloseAllWindows();

    void CheckTopWindowAndUpdateCanvas();
    void OnWindowShow(const foundation::WindowBase& window);

    /// The back key, when no overlay view takes it: to the top window.
    void OnEscape();

protected:
    void Start() override;

private:
    foundation::WindowBase& GetWindow(std::string_view key, const std::string& typeName);
    engine::Task<> CloseTogether(std::vector<engine::Task<>> closing);
    void OnActiveWindowUpdated();

    template <typename T>
    static std::string TypeName()
    {
        return Demangled(typeid(T).name());
    }
    static std::string Demangled(const char* name);

    Needs _needs;
    engine::Node& _container;
    engine::CanvasScaler& _scaler;
    std::vector<foundation::WindowBase*> _allWindows;
    std::map<std::string, foundation::WindowBase*, std::less<>> _cachedWindows;
    engine::Subscription _back;
};

} // namespace shell
