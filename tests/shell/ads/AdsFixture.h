/*
 * Builds the bridge on top of the shell fixture with its outer edges faked: the plug-in, HTTP, the
 * scheduler, the log and the connection. Calls to the plug-in collect in the native fake, where
 * tests count them or read them as text, and messages from the plug-in are injected through the
 * same object. Time passes only when a test steps frames, and each step moves the engine first and
 * the bridge's scheduler second.
 */
#pragma once

#include "../windows/ShellFixture.h"
#include "bridge/ads/AdsProvider.h"
#include "bridge/config/RemoteConfig.h"
#include "bridge/nativeviews/IInternetConnection.h"
#include "bridge/nativeviews/NativeViewLayouts.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/Facade.h"
#include "support/FakeNativeApi.h"
#include "support/HandAnsweredHttp.h"
#include "support/ManualScheduler.h"
#include "support/RecordingLog.h"

#include <algorithm>
#include <string>

namespace shell::testing
{

/// Whether the device is online, set by the test.
class SwitchedInternet final : public bridge::IInternetConnection
{
public:
    [[nodiscard]] bool HasInternet() const override { return online; }
    engine::Event<bool>& ConnectionChanged() override { return changed; }
    void Set(bool value)
    {
        // The field changes before the event is raised, so a subscriber that asks HasInternet from
        // its handler gets the new state.
        online = value;
        changed.Raise(value);
    }

    bool online = true;
    engine::Event<bool> changed;
};

/// The overlay views with their real layouts over a bridge to a recording plug-in, on hand-turned frames
/// that move the engine's clock and the bridge's together.
class AdsFixture : public ShellFixture
{
protected:
    AdsFixture()
    {
        auto& layer = root->AddChild("nativeViews");
        layer.AddComponent<engine::Canvas>().SetSortingOrder(30);
        layer.AddComponent<engine::CanvasScaler>(glm::vec2{1125, 2436}, 0.0F);
        nativeViews = &layer.AddComponent<bridge::NativeViewsManager>(
            bridge::NativeViewsManager::Needs{scenes, loop.tasks, inputManager, backButton});
        nativeViews->Initialize();
        // The callback captures this and hands out references to fixture members, so the layouts
        // must not build views after the fixture is gone.
        bridge::RegisterNativeViewLayouts(scenes, [this] {
            return bridge::NativeViewNeeds{theme,    loop.tweens,       texts,           *nativeViews,
                                           internet, facade.External(), facade.Support()};
        });
        facade.App().Launch({});
    }

    /// One frame of the game: the engine's, then the bridge's delays.
    void Step()
    {
        Frame();
        scheduler.RunFrame(support::FrameLoop::Step);
    }
    void Run(double seconds)
    {
        // Runs whole frames, rounding up to cover the time asked for. The small tolerance stops
        // accumulated floating-point error from adding one frame too many.
        for (double spent = 0; spent + 1e-9 < seconds; spent += support::FrameLoop::Step)
            Step();
    }
    [[nodiscard]] double Now() const { return scheduler.MonotonicSeconds(); }

    // Takes the whole message, including its outer "variables" object, not the bare settings.
    void Remote(const std::string& variables) { native->Invoke("RemoteConfig.Update", variables); }

    [[nodiscard]] int Count(const std::string& method) const
    {
        // An exact match over the whole test, since nothing here clears the recorded calls. Tests
        // that repeat a request compare with an earlier count.
        return static_cast<int>(
            std::ranges::count_if(native->calls, [&](const auto& call) { return call.method == method; }));
    }
    /// The calls of one kind, each as "method data".
    [[nodiscard]] std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> found;
        // Matches by prefix, so a short prefix also picks up longer method names. A call without
        // data keeps the separating space at its end.
        for (const auto& call : native->calls)
            if (call.method && call.method->starts_with(prefix))
                found.push_back(*call.method + " " + call.data.value_or(""));
        return found;
    }

    support::RecordingLog bridgeLog;
    support::ManualScheduler scheduler;
    support::HandAnsweredHttp http;
    bridge::Logger logger{bridgeLog.Console()};
    // Borrowed: the facade receives ownership through the unique_ptr its factory returns. It is
    // declared before the facade so that its nullptr initialiser cannot overwrite a pointer stored
    // while the facade is being constructed.
    support::FakeNativeApi* native = nullptr;
    bridge::Facade facade{{logger, bridgeLog.log, scheduler, scheduler, scheduler, http, [this] {
                               auto api = std::make_unique<support::FakeNativeApi>();
                               native = api.get();
                               return api;
                           }}};
    bridge::RemoteConfig remote{facade.RemoteConfig()};
    bridge::AdsProvider ads{facade.Ads(), loop.tasks};
    SwitchedInternet internet;
    bridge::NativeViewsManager* nativeViews = nullptr;
};

} // namespace shell::testing
