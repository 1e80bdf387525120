/*
 * Mirrors player values into analytics user properties. Initialize subscribes to every source and
 * then sends the full set once; after that each change queues one property and sends it at once.
 * The queue collects what is pending, and SendCustomUserProperties empties it into a map, so a
 * property goes out again only when it is queued again.
 */
#include "bridge/config/CustomUserPropertiesManager.h"

#include "bridge/services/AnalyticsService.h"
#include "foundation/prefs/PrefsBool.h"
#include "foundation/prefs/PrefsInt.h"

namespace bridge
{

CustomUserPropertiesManager::CustomUserPropertiesManager(Sources sources, AnalyticsService& analytics)
    : _sources(std::move(sources)), _analytics(analytics)
{
}

// Call this once: a second call would add a second set of subscriptions, and each item won by
// video would then be counted twice.
void CustomUserPropertiesManager::Initialize()
{
    // The index is captured by value because the handler outlives the loop; Counter(i) reads the
    // value when the change arrives.
    for (std::size_t i = 0; i < _sources.counters.size(); ++i)
        _subscriptions.push_back(
            _sources.counters[i]->OnChange.Subscribe([this, i] { RegisterUserProperty(Counter(i)); }));
    _subscriptions.push_back(
        _sources.backgroundMusic.OnChange.Subscribe([this] { RegisterUserProperty(BackgroundMusic()); }));
    // Calling an empty std::function throws, hence the test. The handler only raises the stored
    // count, say from 4 to 5; reporting it is left to the OnChange subscription below.
    if (_sources.subscribeItemAcquired)
        _subscriptions.push_back(_sources.subscribeItemAcquired(
            [this] { _sources.customizationAcquire.Set(_sources.customizationAcquire.Value() + 1); }));
    _subscriptions.push_back(
        _sources.customizationAcquire.OnChange.Subscribe([this] { RegisterUserProperty(CustomizationAcquire()); }));
    AddAllActualUserProperties();
    SendCustomUserProperties();
}

void CustomUserPropertiesManager::RegisterUserProperty(Property property)
{
    _queueOfUserProperties.push_back(std::move(property));
    SendCustomUserProperties();
}

// Only queues the current values; nothing leaves until SendCustomUserProperties runs.
void CustomUserPropertiesManager::AddAllActualUserProperties()
{
    for (auto& property :
         {DealsStarted(), DealsCompleted(), DealsWinningStarted(), DealsWinningCompleted(), HintsUsed(), UndoUsed(),
          BronzeTrophy(), SilverTrophy(), GoldTrophy(), BackgroundMusic(), CustomizationAcquire()})
        _queueOfUserProperties.push_back(property);
}

void CustomUserPropertiesManager::SendCustomUserProperties()
{
    // Clearing first keeps properties of the previous send out of this one.
    _dictionary.clear();
    // Entries are taken oldest first, so if a key is queued twice the newer value wins.
    for (; !_queueOfUserProperties.empty(); _queueOfUserProperties.pop_front())
        _dictionary[_queueOfUserProperties.front().first] = _queueOfUserProperties.front().second;
    _analytics.UpdateUserProperties(_dictionary);
}

// The index selects both key and counter, so the two arrays must keep the same order: index 4
// pairs "Hints_Used" with the hints counter. An index of 9 or more throws.
CustomUserPropertiesManager::Property CustomUserPropertiesManager::Counter(std::size_t index) const
{
    return {CounterKeys.at(index), _sources.counters.at(index)->Value()};
}

CustomUserPropertiesManager::Property CustomUserPropertiesManager::BackgroundMusic() const
{
    return {BackgroundMusicKey, _sources.backgroundMusic.Value()};
}

CustomUserPropertiesManager::Property CustomUserPropertiesManager::CustomizationAcquire() const
{
    return {CustomizationAcquireKey, _sources.customizationAcquire.Value()};
}

} // namespace bridge
