#pragma once

#include "bridge/services/AdsService.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace engine
{
class Tasks;
}

namespace bridge
{

class AdsProvider;
class ITimeSource;
class ITouchLock;
class NativeViewsManager;
class RemoteConfig;

/// Counts how often the player turns the waste back into the stock in a deal and, every so many times
/// and never within the cooldown after a shown one, offers an interstitial that an "ad break" band
/// announces. The count runs per deal; the cooldown runs across deals.
class ShuffleInterstitialTrigger
{
public:
    static constexpr const char* SHUFFLE_POSITION_PREFIX = "gamePlay";
    static constexpr double AD_BREAK_DURATION = 1.5;

    struct Needs
    {
        AdsService& adsService;
        AdsProvider& ads;
        const RemoteConfig& remote;
        const ITimeSource& time;
        engine::Tasks& tasks;
    };

    explicit ShuffleInterstitialTrigger(Needs needs) : _needs(needs) {}

    /// Reads the two remote settings and starts counting the recycles that `deckReset` reports.
    void Initialize(engine::Event<>& deckReset, ITouchLock& inputManager, NativeViewsManager& nativeViewsManager);
    void ResetCounter() { _counter = 0; }
    /// The placement of the running game: the prefix and the game's suffix.
    void SetInterstitialPosition(std::string position) { _shufflePosition = std::move(position); }

    void OnDeckResetCards();

private:
    engine::Task<> ShowShuffleInterstitialAsync(std::string position);
    engine::Task<> AnnounceAndShow(AdsService::ShowNow showNow);
    [[nodiscard]] bool CoolingDown() const;
    void Skip(const char* reason) const;

    Needs _needs;
    ITouchLock* _inputManager = nullptr;
    NativeViewsManager* _nativeViewsManager = nullptr;
    std::int32_t _triggerCount = 0;
    std::int32_t _counter = 0;
    std::int32_t _cooldownInSeconds = 0;
    std::chrono::local_seconds _lastShowInterstitialTime = std::chrono::local_seconds::min();
    std::string _shufflePosition;
    engine::Subscription _deckReset;
};

} // namespace bridge
