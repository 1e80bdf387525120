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

    using Property = std::pair<std::string, Json>;

    void Initialize();
    void RegisterUserProperty(Property property);
    void AddAllActualUserProperties();
    void SendCustomUserProperties();

    // Each property as it stands now.
    [[nodiscard]] Property DealsStarted() const { return Counter(0); }
    [[nodiscard]] Property DealsCompleted() const { return Counter(1); }
    [[nodiscard]] Property DealsWinningStarted() const { return Counter(2); }
    [[nodiscard]] Property DealsWinningCompleted() const { return Counter(3); }
    [[nodiscard]] Property HintsUsed() const { return Counter(4); }
    [[nodiscard]] Property UndoUsed() const { return Counter(5); }
    [[nodiscard]] Property BronzeTrophy() const { return Counter(6); }
    [[nodiscard]] Property SilverTrophy() const { return Counter(7); }
    [[nodiscard]] Property GoldTrophy() const { return Counter(8); }
    [[nodiscard]] Property BackgroundMusic() const;
    [[nodiscard]] Property CustomizationAcquire() const;

private:
    [[nodiscard]] Property Counter(std::size_t index) const;

    Sources _sources;
    AnalyticsService& _analytics;
    std::deque<Property> _queueOfUserProperties;
    AnyMap _dictionary;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace bridge
