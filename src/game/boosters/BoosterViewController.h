#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/boosters/BoosterType.h"

#include <vector>

namespace engine
{
class Tasks;
}

namespace foundation
{
class INoAdsView;
class IRewardedAds;
} // namespace foundation

namespace game
{

class BoosterController;
class BoosterDisplay;
class BoosterManager;
class BoosterView;
class GameInputController;
class IBoosterData;
class IInputLock;
class IRemoteNumbers;
class IRunningGame;

/// The bottom bar's booster buttons: it keeps them in step with the stock and the table, and runs a press:
/// the clock stops and touches are locked while the booster acts, or while an empty stock is refilled by a
/// rewarded video.
class BoosterViewController final : public engine::Component
{
public:
    struct Links
    {
        engine::Tasks& tasks;
        BoosterController& boosterController;
        BoosterManager& boosterManager;
        BoosterDisplay& display;
        IInputLock& inputLock;
        foundation::IRewardedAds& rewardedAds;
        foundation::INoAdsView& noAdsView;
        IRunningGame& games;
        GameInputController& touchInput;
        IRemoteNumbers& remote;
    };

    BoosterViewController(engine::Node& node, Links links, std::vector<BoosterView*> views);

    void CheckBoostersForInfinity();
    void UpdateBoosterView(BoosterView& view, IBoosterData& data);
    void UpdateView(BoosterType type);
    void UpdateAllViews();
    /// The booster's action, or the refill of its empty stock; touches are locked throughout.
    engine::Task<> UseBooster(BoosterType type);
    void SetBoosterInteractivity(bool flag);

protected:
    void Start() override;

private:
    engine::Task<> OnClick(BoosterView* view);
    engine::Task<> Refill(BoosterType type);

    Links _links;
    std::vector<BoosterView*> _views;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace game
