#pragma once

#include "bridge/core/Record.h"
#include "engine/core/Event.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace foundation
{
class PrefsBool;
class PrefsInt;
} // namespace foundation

namespace bridge
{

class AnalyticsService;

/// Keeps eleven user properties of the plug-in's analytics in step with the player's counters, the music
/// switch and the customizations won by video: all of them once at start, then each as it changes.
class CustomUserPropertiesManager
{
public:
    /// The player's counters in the order of their properties: deals started and completed, winning deals
    /// started and completed, hints and undos used, bronze, silver and gold trophies.
    struct Sources
    {
        std::array<foundation::PrefsInt*, 9> counters;
        foundation::PrefsBool& backgroundMusic;
        foundation::PrefsInt& customizationAcquire;
        /// Subscribes a handler to the customization manager's item-acquired event; the handler runs once
        /// for every item won by video. Empty while the customizations are not there.
        std::function<engine::Subscription(std::function<void()>)> subscribeItemAcquired;
    };

    static constexpr std::array<const char*, 9> CounterKeys{
        "Deals_Started", "Deals_Completed",       "DealsWinning_Started",  "DealsWinning_Completed", "Hints_Used",
        "Undo_Used",     "BronzeTrophy_Received", "SilverTrophy_Received", "GoldTrophy_Received"};
    static constexpr const char* BackgroundMusicKey = "Background_Music";
    static constexpr const char* CustomizationAcquireKey = "RVCustomization_Received";

    CustomUserPropertiesManager(Sources sources, AnalyticsService& analytics);

    void Initialize();
    void RegisterUserProperty(std::pair<std::string, Json> property);
    void AddAllActualUserProperties();
    void SendCustomUserProperties();

private:
    [[nodiscard]] std::pair<std::string, Json> Counter(std::size_t index) const;
    [[nodiscard]] std::pair<std::string, Json> BackgroundMusic() const;
    [[nodiscard]] std::pair<std::string, Json> CustomizationAcquire() const;

    Sources _sources;
    AnalyticsService& _analytics;
    std::deque<std::pair<std::string, Json>> _queueOfUserProperties;
    AnyMap _dictionary;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace bridge
