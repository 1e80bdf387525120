#pragma once

#include "bridge/services/AdsService.h"

#include <memory>
#include <utility>

namespace bridge
{

/// One delayed interstitial from its request until it ends. It keeps itself alive through the callbacks
/// it is waiting on, so nobody needs to hold it.
class DelayedInterstitialIntent final : public std::enable_shared_from_this<DelayedInterstitialIntent>
{
public:
    struct Callbacks
    {
        std::function<void()> onLoading;
        std::function<void(AdsService::ShowNow)> onReady;
        std::function<void(bool)> onComplete;
    };

    static void Start(AdsService& ads, IScheduler& scheduler, const ITimeSource& time, Text position, float maxLoadTime,
                      Callbacks callbacks);

    DelayedInterstitialIntent(AdsService& ads, IScheduler& scheduler, const ITimeSource& time, Text position,
                              float maxLoadTime, Callbacks callbacks);

private:
    void ProcessAdState();
    void OnState(const InterstitialStateResult& state);
    void OnReady();
    void WaitForLoad();
    void Fail(const Text& reason);
    void Complete(bool wasShown);

    AdsService* _ads;
    IScheduler* _scheduler;
    const ITimeSource* _time;
    Text _position;
    float _maxLoadTime;
    Callbacks _callbacks;
    double _startedAt;
    bool _loadingReported = false;
};

} // namespace bridge
