#pragma once

namespace bridge
{
class AdsProvider;
class AdsService;
class ITimeSource;
class NativeViewsManager;
class RemoteConfig;
} // namespace bridge

namespace engine
{
class Tasks;
}

namespace shell
{

/// The run-wide pieces of the adverts that the table's own rules work with.
struct AdsServices
{
    bridge::AdsProvider& ads;
    bridge::AdsService& adsService;
    const bridge::RemoteConfig& remote;
    const bridge::ITimeSource& time;
    bridge::NativeViewsManager& nativeViews;
    engine::Tasks& tasks;
};

} // namespace shell
