/*
 * Provides fake screens with slow animations and a fixture that joins the window and view managers
 * to a scene turned by hand. Screens write what happens to them into a shared journal, and their
 * animations wait on the same loop that Frame advances. Nothing moves by itself: a test starts a
 * task and then turns frames with Finish, Frame or Back until the managers have reacted.
 */
#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "foundation/screens/BackButton.h"
#include "foundation/screens/ViewBase.h"
#include "foundation/screens/WindowBase.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/StartupProgress.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"
#include "support/FrameLoop.h"
#include "support/SceneFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace shell::testing
{

/// A screen whose animated show and hide take a number of frames, and can be told to fail.
template <typename Base>
class SlowScreen : public Base
{
public:
    // The arguments after the journal go on to Base behind the node. The loop's tasks and the
    // journal are held by reference and must outlive the screen.
    template <typename... Args>
    SlowScreen(engine::Node& node, engine::Tasks& tasks, std::vector<std::string>& journal, Args&&... args)
        : Base(node, std::forward<Args>(args)...), _tasks(tasks), _journal(journal)
    {
    }

    engine::Task<> Show() override
    {
        this->OnBeginShow();
        co_await _tasks.DelayFrames(frames);
        // Tested after the wait, so a failing show breaks off halfway: OnBeginShow has run and
        // OnEndShow never does.
        if (failShow)
            throw std::runtime_error("show failed");
        this->OnEndShow();
    }
    engine::Task<> Hide() override
    {
        this->OnBeginHide();
        co_await _tasks.DelayFrames(frames);
        this->OnEndHide();
        // Written last, so the entry means that the hide is complete. Shows leave no entry.
        _journal.push_back(this->GetNode().Name() + " hidden");
    }
    // Only records the key; it replaces what Base would do, so these screens do not close on it.
    void OnEscapeButton() override { _journal.push_back(this->GetNode().Name() + " back"); }

    int frames = 3;
    bool failShow = false;

private:
    engine::Tasks& _tasks;
    std::vector<std::string>& _journal;
};

class SlowView final : public SlowScreen<foundation::ViewBase>
{
public:
    SlowView(engine::Node& node, engine::Tasks& tasks, std::vector<std::string>& journal, engine::Canvas& canvas,
             foundation::ViewType type)
        : SlowScreen(node, tasks, journal, canvas, foundation::BannerState::Ignore), _type(type)
    {
    }
    [[nodiscard]] foundation::ViewType GetViewType() const override { return _type; }

private:
    foundation::ViewType _type;
};

class FirstWindow final : public SlowScreen<foundation::WindowBase>
{
public:
    // The manager finds a window's template by this name, and RegisterWindow registers it as
    // "Windows/FirstWindow".
    static constexpr std::string_view WindowName = "FirstWindow";
    using SlowScreen::SlowScreen;
};

class SecondWindow final : public SlowScreen<foundation::WindowBase>
{
public:
    static constexpr std::string_view WindowName = "SecondWindow";
    using SlowScreen::SlowScreen;
};

// The fixture registers no template for this one, so a test can ask for a window that cannot be
// built.
class MissingWindow final : public foundation::WindowBase
{
public:
    static constexpr std::string_view WindowName = "MissingWindow";
    using WindowBase::WindowBase;
};

/// The two managers and the input lock over hand-turned frames, with two window templates and three views.
class ScreenFixture : public support::SceneFixture
{
protected:
    // The order follows the dependencies: canvas and scaler, window templates, windows manager,
    // views, and then the views manager, which takes the windows manager by reference. First-frame
    // calls come last, when all components are in place.
    ScreenFixture()
    {
        auto& windowsCanvas = root->AddChild("windows");
        windowsCanvas.AddComponent<engine::Canvas>();
        scaler = &windowsCanvas.AddComponent<engine::CanvasScaler>(glm::vec2{1080, 1920});
        RegisterWindow<FirstWindow>(std::nullopt);
        RegisterWindow<SecondWindow>(glm::vec2{1536, 2048});
        windows = &root->AddComponent<WindowsManager>(
            WindowsManager::Needs{scenes, loop.tasks, inputManager, backButton, nullptr, nullptr}, windowsCanvas,
            *scaler);
        // Fixes the indices tests rely on: views[0] is the menu, views[1] the game.
        for (auto type : {foundation::ViewType::MainMenu, foundation::ViewType::Game})
            views.push_back(&AddView(type));
        viewsManager = &root->AddComponent<ViewsManager>(
            ViewsManager::Needs{loop.tasks, inputManager, *windows, backButton, startup, nullptr, nullptr});
        viewsManager->SetViews(std::vector<foundation::ViewBase*>(views.begin(), views.end()));
        scenes.RunFirstFrameCalls();
    }
    // Clears the scene while the members below are still alive. The components hold references to
    // the loop, the journal and the input manager, and members are destroyed only after this body.
    ~ScreenFixture() override { scenes.Clear(); }

    template <typename T>
    void RegisterWindow(std::optional<glm::vec2> size)
    {
        // Runs each time the template is instantiated. The size is copied into the lambda because
        // the parameter is gone by then.
        scenes.RegisterTemplate("Windows/" + std::string(T::WindowName), [this, size](engine::Node& node) {
            auto& canvas = node.AddComponent<engine::Canvas>();
            node.AddComponent<T>(loop.tasks, journal, canvas, foundation::BannerState::Ignore, size);
        });
    }

    SlowView& AddView(foundation::ViewType type)
    {
        // The node's name begins its journal entries, as in "menu hidden".
        auto& node = root->AddChild(type == foundation::ViewType::MainMenu ? "menu" : "game");
        auto& canvas = node.AddComponent<engine::Canvas>();
        return node.AddComponent<SlowView>(loop.tasks, journal, canvas, type);
    }

    /// Frames until the task has finished, at most `limit`; answers whether it did.
    template <typename T>
    bool Finish(engine::Task<T>& task, int limit = 60)
    {
        // Tests the task before each frame, so one that is already done costs no frame.
        for (int frame = 0; frame < limit && !task.IsDone(); ++frame)
            Frame();
        return task.IsDone();
    }

    // One turn in fixed order: input, first-frame calls, frame calls, then the loop. Components
    // therefore see this frame's key before the loop runs.
    void Frame()
    {
        engine::InputState state;
        state.backReleased = pressBack;
        // Lets the release last for a single frame; otherwise each later frame would repeat it.
        pressBack = false;
        rawInput.BeginFrame(std::move(state));
        scenes.RunFirstFrameCalls();
        scenes.RunFrameCalls(loop.now);
        loop.Frame();
    }

    void Back()
    {
        pressBack = true;
        Frame();
    }

    // Members are built from top to bottom: the back button needs `rawInput`, and the input
    // manager needs `events` and the back button.
    support::FrameLoop loop;
    std::vector<std::string> journal;
    engine::Input rawInput;
    engine::EventSystem events{scenes};
    foundation::BackButton& backButton = root->AddComponent<foundation::BackButton>(rawInput);
    InputManager inputManager{events, backButton};
    StartupProgress startup;
    engine::CanvasScaler* scaler = nullptr;
    WindowsManager* windows = nullptr;
    std::vector<SlowView*> views;
    ViewsManager* viewsManager = nullptr;
    bool pressBack = false;
};

} // namespace shell::testing
