#pragma once

#include "bridge/ads/BannerController.h"
#include "bridge/config/CustomUserPropertiesManager.h"
#include "shell/ads/AdsServices.h"
#include "shell/ads/BannerScreens.h"
#include "shell/ads/RecycleInterstitial.h"

namespace bridge
{
class Facade;
class ITouchLock;
} // namespace bridge

namespace foundation
{
class PrefsBool;
}

namespace game
{
class GameStatistics;
class IRunningGame;
} // namespace game

namespace shell
{

class ViewsManager;
class WindowsManager;
struct CustomizationItem;

/// What the plug-in's glue does around the table: the interstitial after stock recycles, the banner that
/// follows the top screen, and the analytics user properties that follow the player's counters.
class TableAds
{
public:
    struct Needs
    {
        const AdsServices& services;
        bridge::Facade& bridge;
        bridge::ITouchLock& input;
        ViewsManager& views;
        WindowsManager& windows;
        const game::IRunningGame& games;
        game::GameStatistics& statistics;
        foundation::PrefsBool& music;
        engine::Event<CustomizationItem&>& itemAcquired; // an item unlocked by a rewarded video
    };

    explicit TableAds(Needs needs);

    [[nodiscard]] game::IRecycleInterstitial& Recycle() { return _recycle; }

    /// Once the stock exists: starts counting its recycles, the banner rules and the user properties.
    void Initialize(engine::Event<>& deckReset);

private:
    static bridge::CustomUserPropertiesManager::Sources PropertySources(const Needs& needs);

    Needs _needs;
    RecycleInterstitial _recycle;
    BannerScreens _screens;
    bridge::BannerController _banner;
    bridge::CustomUserPropertiesManager _userProperties;
};

} // namespace shell
