/*
 * Connects the booster buttons with the stock, the rules for using a booster and the rewarded
 * videos. Count events refresh the views of one type, and the display's event refreshes them all.
 * A press goes from OnClick to UseBooster, which either runs the booster and then takes one from
 * the stock, or hands over to Refill. Once that has finished, OnClick recomputes the pressed view
 * and lets the game run on.
 */
#include "game/boosters/BoosterViewController.h"

#include "engine/async/Tasks.h"
#include "foundation/ads/INoAdsView.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/prefs/PrefsInt.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterDisplay.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterView.h"
#include "game/boosters/IRemoteNumbers.h"
#include "game/controller/GameInputController.h"
#include "game/controller/IInputLock.h"
#include "game/controller/IRunningGame.h"
#include "game/model/GameInfo.h"

namespace game
{

BoosterViewController::BoosterViewController(engine::Node& node, Links links, std::vector<BoosterView*> views)
    : Component(node), _links(links), _views(std::move(views))
{
}

void BoosterViewController::Start()
{
    // Comes before the first refresh, so that an unlimited booster never appears with a count
    // badge.
    CheckBoostersForInfinity();
    _subscriptions.push_back(
        _links.boosterManager.OnBoosterCountUpdate.Subscribe([this](BoosterType type) { UpdateView(type); }));
    _subscriptions.push_back(_links.display.OnUpdateViews.Subscribe([this] { UpdateAllViews(); }));
    for (auto* view : _views)
        _subscriptions.push_back(
            view->OnClick.Subscribe([this, view](BoosterType) { _links.tasks.Forget(OnClick(view)); }));
    UpdateAllViews();
}

/// The remote start values can only make a booster unlimited; other values leave the stock as it is.
void BoosterViewController::CheckBoostersForInfinity()
{
    // Only -1 has an effect; a missing key yields the default 10 and changes nothing.
    if (_links.remote.GetInt("numberOfBoosterUndoOnStart", 10) == -1)
        _links.boosterManager.GetBooster(BoosterType::Back).SetAsInfinity();
    if (_links.remote.GetInt("numberOfBoosterHintOnStart", 10) == -1)
        _links.boosterManager.GetBooster(BoosterType::Hint).SetAsInfinity();
}

/// An empty limited stock stays pressable: its press offers the rewarded refill.
void BoosterViewController::UpdateBoosterView(BoosterView& view, IBoosterData& data)
{
    view.SetVisibleCount(!data.Infinite());
    if (!data.Infinite())
    {
        view.SetCount(data.Count().Value());
        if (data.Count().Value() == 0)
            return view.SetInteractable(true);
    }
    // Reached by unlimited boosters and by limited ones with something left; here the booster
    // controller decides whether the button can be pressed.
    view.SetInteractable(_links.boosterController.CanUseBooster(view.Type()));
}

void BoosterViewController::UpdateView(BoosterType type)
{
    for (auto* view : _views)
        if (view->Type() == type)
            UpdateBoosterView(*view, _links.boosterManager.GetBooster(type));
}

void BoosterViewController::UpdateAllViews()
{
    for (auto* view : _views)
    {
        UpdateBoosterView(*view, _links.boosterManager.GetBooster(view->Type()));
        // UpdateBoosterView has just started the tweens; finishing them makes a full refresh show
        // at once, while UpdateView lets its change fade in.
        view->StopTweenColorize();
    }
}

void BoosterViewController::SetBoosterInteractivity(bool flag)
{
    // Sets the flag without looking at the stock or the table; the next update of a view computes
    // its own state again.
    for (auto* view : _views)
        view->SetInteractable(flag);
}

engine::Task<> BoosterViewController::OnClick(BoosterView* view)
{
    if (const auto game = _links.games.CurrentGame())
        game->playing = false;
    view->SetInteractable(false);
    co_await UseBooster(view->Type());
    UpdateBoosterView(*view, _links.boosterManager.GetBooster(view->Type()));
    // The game is asked for again because the one paused above may be gone after the wait.
    if (const auto game = _links.games.CurrentGame())
        game->playing = true;
}

engine::Task<> BoosterViewController::UseBooster(BoosterType type)
{
    auto& data = _links.boosterManager.GetBooster(type);
    // The guard lives in the coroutine's frame, so touches stay locked across every wait below,
    // including the whole refill.
    const InputLockGuard lock(_links.inputLock);
    if (data.Count().Value() == 0 && !data.Infinite())
        co_return co_await Refill(type);
    _links.touchInput.StopTouchOutside();
    // The stock is charged only after the booster reports success; a failed attempt costs nothing
    // and raises no event.
    if (co_await _links.boosterController.TryUseBooster(type))
        _links.boosterManager.OnUseBooster(type);
}

/// The booster is not used in this press, whatever the video gives.
engine::Task<> BoosterViewController::Refill(BoosterType type)
{
    const char* placement = type == BoosterType::Hint ? "bonusHint" : type == BoosterType::Back ? "bonusUndo" : "";
    const auto result = co_await _links.rewardedAds.ShowRewardedAsync(placement);
    // Three outcomes: a video watched to its reward refills the stock, one shown without a reward
    // hides the active no-ads view, and one that could not be shown opens the no-ads view.
    if (result.WasShown && result.ShouldReward)
        _links.boosterManager.OnGetReward(type);
    else if (result.WasShown)
        co_await _links.noAdsView.HideActiveViewAsync();
    else
        co_await _links.noAdsView.ShowNoAdsViewAsync();
}

} // namespace game
