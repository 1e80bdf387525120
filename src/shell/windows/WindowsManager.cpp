/*
 * Keeps a stack of open windows and a cache of those already made, and runs their showing and
 * closing. GetWindow supplies a hidden window, ShowWindow pushes it and awaits its appearance, and
 * the closing methods take windows off the stack and await their hiding. The canvas resolution
 * follows the top window, and listeners are told which window is active.
 */
#include "shell/windows/WindowsManager.h"

#include "engine/async/Tasks.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/BackButton.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/IOverlayViews.h"
#include "shell/windows/InputManager.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace shell
{

WindowsManager::WindowsManager(engine::Node& node, Needs needs, engine::Node& container, engine::CanvasScaler& scaler)
    : Component(node), _needs(needs), _container(container), _scaler(scaler)
{
}

void WindowsManager::Start()
{
    _back = _needs.backButton.OnBack.Subscribe([this] { OnEscape(); });
}

void WindowsManager::OpenSettings()
{
    if (_needs.settings)
        _needs.settings->Open();
}

foundation::WindowBase* WindowsManager::ActiveWindow() const
{
    return _allWindows.empty() ? nullptr : _allWindows.back();
}

std::string WindowsManager::Demangled(const char* name)
{
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free. When it
    // fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                               &std::free);
    return status == 0 ? std::string(readable.get()) : std::string(name);
}

foundation::WindowBase& WindowsManager::GetWindow(std::string_view key, const std::string& typeName)
{
    // The map's std::less<> comparator allows the lookup by string_view without building a string.
    if (const auto cached = _cachedWindows.find(key); cached != _cachedWindows.end())
    {
        cached->second->HideFast();
        return *cached->second;
    }
    auto* node = _needs.scenes.Instantiate("Windows/" + std::string(key), _container);
    auto* window = node ? node->GetComponent<foundation::WindowBase>() : nullptr;
    // A missing node and a node without a window component both end here. Nothing has been cached
    // yet, so a later call tries again.
    if (!window)
        throw std::runtime_error(fmt::format("Window Not Found: type = {}, name = {}", typeName, key));
    _cachedWindows.emplace(std::string(key), window);
    window->HideFast();
    return *window;
}

engine::Task<> WindowsManager::ShowWindow(foundation::WindowBase& window)
{
    // Pushed before Show, so the canvas resolution and the listeners already refer to the new
    // window while it appears.
    _allWindows.push_back(&window);
    CheckTopWindowAndUpdateCanvas();
    const auto lock = _needs.input.Hold();
    OnActiveWindowUpdated();
    co_await window.Show();
}

engine::Task<> WindowsManager::ShowWindowAndHideOther(foundation::WindowBase& window)
{
    co_await CloseAllWindows();
    co_await ShowWindow(window);
}

engine::Task<> WindowsManager::CloseLastWindow()
{
    if (_allWindows.empty())
        co_return;
    auto* window = _allWindows.back();
    auto lock = _needs.input.Hold();
    co_await _needs.tasks.Yield();
    // Another flow may have closed it during the frame of waiting.
    if (!_allWindows.empty() && _allWindows.back() == window)
        _allWindows.pop_back();
    co_await window->Hide();
    CheckTopWindowAndUpdateCanvas();
    // Released before the listeners are told, so they do not run under this hold.
    lock.Release();
    OnActiveWindowUpdated();
}

engine::Task<> WindowsManager::CloseWindow(foundation::WindowBase& window)
{
    auto lock = _needs.input.Hold();
    co_await window.Hide();
    CheckTopWindowAndUpdateCanvas();
    lock.Release();
    OnActiveWindowUpdated();
}

engine::Task<> WindowsManager::CloseUntilThisWindow(foundation::WindowBase& window)
{
    auto lock = _needs.input.Hold();
    std::vector<engine::Task<>> closing;
    // With A, B and C open from bottom to top, closing until B takes off C and B and leaves A.
    // Each window leaves the stack before CloseWindow gets it, as that method expects.
    while (!_allWindows.empty())
    {
        auto* top = _allWindows.back();
        _allWindows.pop_back();
        closing.push_back(CloseWindow(*top));
        if (top == &window)
            break;
    }
    co_await CloseTogether(std::move(closing));
    CheckTopWindowAndUpdateCanvas();
}

engine::Task<> WindowsManager::CloseAllWindows()
{
    const auto lock = _needs.input.Hold();
    // The stack is read only after this frame, so a window opened meanwhile is closed too.
    co_await _needs.tasks.NextFrame();
    std::vector<engine::Task<>> closing;
    while (!_allWindows.empty())
    {
        auto* top = _allWindows.back();
        _allWindows.pop_back();
        closing.push_back(CloseWindow(*top));
    }
    co_await CloseTogether(std::move(closing));
}

engine::Task<> WindowsManager::CloseTogether(std::vector<engine::Task<>> closing)
{
    // The events are raised inside CloseWindow, so closing an empty stack raises none.
    if (!closing.empty())
        co_await engine::WhenAll(std::move(closing));
}

void WindowsManager::CheckTopWindowAndUpdateCanvas()
{
    // With no window left, the scaler keeps the last resolution it was given.
    if (!_allWindows.empty())
        OnWindowShow(*_allWindows.back());
}

void WindowsManager::OnWindowShow(const foundation::WindowBase& window)
{
    _scaler.SetReferenceResolution(window.ResizeCanvasScaler() ? window.SizeOfCanvas() : DEFAULT_CANVAS_RESOLUTION);
}

void WindowsManager::OnActiveWindowUpdated()
{
    // When the last window goes, both events are raised: this one first, then the update with
    // null.
    if (_allWindows.empty())
        OnClosedAllWindows.Raise();
    OnUpdateCurrentWindow.Raise(ActiveWindow());
}

void WindowsManager::OnEscape()
{
    if (_needs.overlays && _needs.overlays->NowActive())
        return;
    if (auto* top = ActiveWindow())
        top->OnEscapeButton();
}

} // namespace shell
