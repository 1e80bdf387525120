/*
 * Checks the advert provider, the view offered when no advert is available, and the user
 * properties reported to analytics. The advert tests start a request, answer it by hand or through
 * the scripted plug-in, and then look at the task's result, the showing flag's history and the
 * timeline. The user property tests change stored values and compare the messages that reach the
 * plug-in.
 */
#include "AdvertScript.h"
#include "bridge/config/CustomUserPropertiesManager.h"
#include "bridge/nativeviews/NoAdsNativeView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/prefs/PrefsBool.h"
#include "foundation/prefs/PrefsInt.h"
#include "support/CountingPreferences.h"

#include <gtest/gtest.h>

namespace shell::testing
{

namespace
{

// Records each change of the showing flag in order, so a test can tell one long raised period from
// several short ones.
class Adverts : public AdvertScript
{
protected:
    Adverts()
    {
        _flag = ads.AdsShowingChanged().Subscribe([this](bool on) { flags.push_back(on); });
    }
    std::vector<bool> flags;

private:
    engine::Subscription _flag;
};

TEST_F(Adverts, TheFlagIsUpForEveryRequestAndATwiceSentReplyChangesNothing)
{
    auto rewarded = ads.ShowRewardedAsync("bonusHint");
    EXPECT_TRUE(ads.IsAdsShowing());
    // No frame runs between the replies and the checks, so the first reply has to complete the
    // task by itself. The second one claims a shown and rewarded advert, which makes it visible if
    // it ever replaced the first result.
    native->Reply("Ads.ShowRewarded", R"({"wasShown":false,"shouldReward":false})");
    native->Reply("Ads.ShowRewarded", R"({"wasShown":true,"shouldReward":true})");
    ASSERT_TRUE(rewarded.IsDone());
    EXPECT_FALSE(rewarded.Result().WasShown);
    EXPECT_FALSE(rewarded.Result().ShouldReward);
    EXPECT_EQ(Calls("Ads.ShowRewarded"), std::vector<std::string>{R"(Ads.ShowRewarded {"reward":"bonusHint"})"});
    auto broken = ads.ShowInterstitialAsync("gameExitDaily");
    // A reply that cannot be parsed still finishes the request, as not shown. Otherwise the caller
    // would wait forever and the flag would stay up.
    native->Reply("Ads.ShowInterstitial", "not json");
    ASSERT_TRUE(broken.IsDone());
    EXPECT_FALSE(broken.Result().WasShown);
    // One raise and one drop for each of the two requests; the repeated reply adds no entry.
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(ads.IsAdsShowing());
}

TEST_F(Adverts, ADelayedInterstitialCoversItsWaitAndWithoutLoadTimeAsksOnce)
{
    // Questions 0 and 1 are answered with no advert and question 2 with a loaded one, so the flow
    // has to poll at least three times.
    state = [](int n) { return n >= 2 ? CanShow() : NoAd(); };
    int loading = 0;
    auto waited = ads.ShowDelayedInterstitialAsync(
        "gameStart", 5, [&] { ++loading; }, nullptr);
    PlayUntil([&] { return waited.IsDone(); });
    EXPECT_TRUE(waited.Result());
    EXPECT_EQ(loading, 1);
    // A single pair means the flag stayed up from the start of the wait to the advert's close,
    // without dropping in between.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // Resets the clock and the question number, but not flags or loading, which keep the first
    // flow's values.
    Begin();
    state = [](int) { return NoAd(); };
    bool ready = false;
    auto none = ads.ShowDelayedInterstitialAsync(
        "gamePlayRegular", 0, [&] { ++loading; }, [&](bridge::AdsService::ShowNow) { ready = true; });
    // Checked before any frame or answer, so the flag must rise as soon as the call is made.
    EXPECT_TRUE(ads.IsAdsShowing());
    PlayUntil([&] { return none.IsDone(); });
    EXPECT_FALSE(none.Result());
    // Still the 1 from the first flow: with a load time of 0 the loading callback is not called.
    EXPECT_EQ(loading, 1);
    EXPECT_FALSE(ready);
    EXPECT_EQ(timeline, std::vector<std::string>{"0.0 fail"});
}

TEST_F(Adverts, TheNoAdsViewFollowsTheConnection)
{
    // Sets the field directly and raises no event, so the view must read the connection for itself
    // when it is shown.
    internet.online = false;
    loop.tasks.Forget(nativeViews->ShowNoAdsViewAsync());
    auto& view = *nativeViews->ActiveView();
    auto title = [&] { return view.GetNode().Find("panel/header/title")->GetComponent<engine::Text>()->Content(); };
    auto shown = [&](const char* name) {
        return view.GetNode().Find(std::string("panel/content/") + name)->ActiveSelf();
    };
    EXPECT_EQ(title(), "No internet connection");
    EXPECT_TRUE(shown("noInternetDescription"));
    EXPECT_FALSE(shown("noAdsDescription"));
    internet.Set(true);
    EXPECT_EQ(title(), "No video right now");
    EXPECT_TRUE(shown("noAdsDescription"));
    EXPECT_FALSE(shown("noInternetDescription"));
    Run(2);
    view.GetNode().Find("panel/actions/submitButton")->GetComponent<engine::Button>()->OnClick.Raise();
    Run(0.5);
    EXPECT_FALSE(nativeViews->NowActive());
    // The view object outlives its hiding, so its title can still be read. Had it stayed
    // subscribed, the title would go back to the offline text.
    internet.Set(false);
    EXPECT_EQ(title(), "No video right now") << "a hidden view no longer follows the connection";
}

class UserProperties : public AdsFixture
{
protected:
    support::CountingPreferences preferences;
    // Held by pointer so that the addresses given to the manager stay valid while the vector
    // grows.
    std::vector<std::unique_ptr<foundation::PrefsInt>> counters;
    foundation::PrefsBool music{preferences, "music_settings", true};
    foundation::PrefsInt acquired{preferences, "customization_acquired_counter", 0};
    engine::Event<> itemAcquired;

    // Appends nine counters on every call, and tests address them by index, so call it once per
    // test. The result refers to fixture members, so the manager using it must be destroyed before
    // the fixture.
    bridge::CustomUserPropertiesManager::Sources Sources()
    {
        std::array<foundation::PrefsInt*, 9> pointers{};
        for (std::size_t i = 0; i < pointers.size(); ++i)
        {
            counters.push_back(std::make_unique<foundation::PrefsInt>(preferences, "counter" + std::to_string(i), 0));
            pointers[i] = counters.back().get();
        }
        return {pointers, music, acquired,
                [this](std::function<void()> counted) { return itemAcquired.Subscribe(std::move(counted)); }};
    }
};

TEST_F(UserProperties, AllElevenAtStartThenEachChangeAlone)
{
    bridge::CustomUserPropertiesManager manager(Sources(), facade.Analytics());
    // Set after construction but before Initialize: the 4 appears in the start message and causes
    // no message of its own.
    counters[2]->Set(4);
    manager.Initialize();
    const auto prefix = std::string("Analytics.UpdateUserProperties ");
    EXPECT_EQ(Calls("Analytics.UpdateUserProperties"),
              std::vector<std::string>{
                  prefix + R"({"userProperties":{"Deals_Started":0,"Deals_Completed":0,"DealsWinning_Started":4,)"
                           R"("DealsWinning_Completed":0,"Hints_Used":0,"Undo_Used":0,"BronzeTrophy_Received":0,)"
                           R"("SilverTrophy_Received":0,"GoldTrophy_Received":0,"Background_Music":true,)"
                           R"("RVCustomization_Received":0}})"});
    music.Set(false);
    // The test never writes the acquired counter, yet 1 is expected below, so the manager itself
    // must count the event.
    itemAcquired.Raise();
    counters[8]->Set(0); // the value it holds: nothing to send
    counters[0]->Set(1);
    const auto sent = Calls("Analytics.UpdateUserProperties");
    // Skips the start message, leaving one message per real change in the order the changes were
    // made.
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 1, sent.end()),
              (std::vector<std::string>{prefix + R"({"userProperties":{"Background_Music":false}})",
                                        prefix + R"({"userProperties":{"RVCustomization_Received":1}})",
                                        prefix + R"({"userProperties":{"Deals_Started":1}})"}));
}

} // namespace

} // namespace shell::testing
