/*
 * Creates, caches and switches the overlay views. Showing one first hides the current view, then
 * makes the new one active, announces it, awaits its show and opens the input to it. Initialize
 * has to run for the back key to reach the active view.
 */
#include "bridge/nativeviews/NativeViewsManager.h"

#include "bridge/nativeviews/INativeInput.h"
#include "bridge/nativeviews/NoAdsNativeView.h"
#include "engine/async/Tasks.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/screens/BackButton.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bridge
{

NativeViewsManager::NativeViewsManager(engine::Node& node, Needs needs) : Component(node), _needs(needs) {}

void NativeViewsManager::Initialize()
{
    _back = _needs.backButton.OnBack.Subscribe([this] { OnBack(); });
}

NativeViewBase& NativeViewsManager::GetNativeView(std::string_view name)
{
    const auto cached = _cacheNativeViews.find(name);
    // The map is searched by string_view, and a string is made only on a miss.
    auto& view = cached != _cacheNativeViews.end() ? *cached->second : Create(std::string(name));
    view.HideFast();
    return view;
}

/// A missing template is a fault of the program, not of its input.
NativeViewBase& NativeViewsManager::Create(const std::string& name)
{
    auto* node = _needs.scenes.Instantiate(std::string(ResourceFolder) + name, GetNode());
    auto* view = node ? node->GetComponent<NativeViewBase>() : nullptr;
    if (!view)
        throw std::logic_error(fmt::format("Native View Not Found: type = bridge::{0}, name = {0}", name));
    // Cached only once the view is found, so a failed creation leaves no null entry behind.
    _cacheNativeViews.emplace(name, view);
    return *view;
}

engine::Task<> NativeViewsManager::ShowView(NativeViewBase& view)
{
    co_await HideActiveViewAsync();
    // Set before the show is awaited, so the back key reaches a view that is still coming in.
    _activeView = &view;
    OnUpdateCurrentView.Raise(&view);
    co_await view.Show();
    _needs.input.SetNativeInteractable(true);
}

engine::Task<> NativeViewsManager::HideActiveViewAsync()
{
    if (!_activeView)
        co_return;
    co_await _needs.tasks.Yield();
    // Read again after the yield, since another hide may have taken the view meanwhile. Of two
    // hides started together, the first gets the view and the second gets null and ends.
    auto* view = std::exchange(_activeView, nullptr);
    if (!view)
        co_return;
    co_await view->Hide();
    // A view shown while this one faded out owns the touches and the announcement by now.
    if (_activeView)
        co_return;
    OnUpdateCurrentView.Raise(nullptr);
    _needs.input.SetNativeInteractable(false);
}

engine::Task<> NativeViewsManager::ShowNoAdsViewAsync()
{
    return ShowView<NoAdsNativeView>();
}

void NativeViewsManager::HideActiveView()
{
    _needs.tasks.Forget(HideActiveViewAsync());
}

void NativeViewsManager::HideActiveViewNextFrame()
{
    _needs.tasks.Forget(HideAfterFrame());
}

engine::Task<> NativeViewsManager::HideAfterFrame()
{
    co_await _needs.tasks.NextFrame();
    // Hides whichever view is active after the frame, which need not be the one that was active
    // when the hide was asked for.
    co_await HideActiveViewAsync();
}

void NativeViewsManager::PlayClick() const
{
    if (_audio)
        _audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

void NativeViewsManager::OnBack()
{
    if (_activeView)
        _activeView->OnEscape();
}

} // namespace bridge
