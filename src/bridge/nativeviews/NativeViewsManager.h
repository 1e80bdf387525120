#pragma once

#include "bridge/nativeviews/NativeViewBase.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/ads/INoAdsView.h"

#include <map>
#include <string>
#include <string_view>

namespace engine
{
class Scenes;
class Tasks;
} // namespace engine

namespace foundation
{
class AudioProvider;
class BackButton;
} // namespace foundation

namespace bridge
{

class INativeInput;

/// The overlay views above every window and view. Each is made on first use from the template registered
/// under "Native Views/" and its class name, and kept for the rest of the run. At most one is shown; it
/// takes the back key, and touches reach it even while the touch lock is held.
class NativeViewsManager final : public engine::Component, public foundation::INoAdsView
{
public:
    static constexpr std::string_view ResourceFolder = "Native Views/";

    struct Needs
    {
        engine::Scenes& scenes;
        engine::Tasks& tasks;
        INativeInput& input;
        foundation::BackButton& backButton;
    };

    /// The views are made under this component's node.
    NativeViewsManager(engine::Node& node, Needs needs);

    /// Subscribes to the back key.
    void Initialize();
    /// The game scene's sounds, for the click of the views' buttons; none plays a silent click.
    void SetAudio(foundation::AudioProvider* audio) { _audio = audio; }

    [[nodiscard]] bool NowActive() const { return _activeView != nullptr; }
    [[nodiscard]] NativeViewBase* ActiveView() const { return _activeView; }

    /// The view of class `T`, made on first use, always handed back hidden: when it is the active view, it
    /// stops being active, so that no later hide closes it again over its next showing.
    template <typename T>
    T& GetNativeView()
    {
        return static_cast<T&>(GetNativeView(T::ClassName));
    }
    template <typename T>
    engine::Task<> ShowView()
    {
        return ShowView(GetNativeView<T>());
    }
    /// Hides the active view first, then shows `view`; ends when its own show has ended.
    engine::Task<> ShowView(NativeViewBase& view);
    engine::Task<> HideActiveViewAsync() override;

    engine::Task<> ShowNoAdsViewAsync() override;
    /// Starts the hide of the active view without waiting for it.
    void HideActiveView();
    void HideActiveViewNextFrame();

    void PlayClick() const;
    /// Hands a flow of a view to the engine, which keeps it to its end.
    void Forget(engine::Task<> task) const;

    /// Raised with the view that becomes active, and with none when the active view goes.
    engine::Event<NativeViewBase*> OnUpdateCurrentView;

private:
    NativeViewBase& GetNativeView(std::string_view name);
    NativeViewBase& Create(const std::string& name);
    void Deactivate(NativeViewBase& view);
    void OnBack();
    engine::Task<> HideAfterFrame();

    Needs _needs;
    std::map<std::string, NativeViewBase*, std::less<>> _cacheNativeViews;
    NativeViewBase* _activeView = nullptr;
    foundation::AudioProvider* _audio = nullptr;
    engine::Subscription _back;
};

} // namespace bridge
