/*
 * Plays deck recycles and screen changes against a scripted native side and judges the result by
 * the native calls that were recorded. The recycle half raises deckReset, lets the scripted time
 * run until play is unlocked again, and reads the outcome from the calls added since. The banner
 * half sets the wishes of a fake screen stack, raises its change event and looks at the last call
 * sent. Both halves share the AdvertScript fixture, so a check must look at calls newer than its
 * own starting point or at the latest one.
 */
#include "AdvertScript.h"
#include "bridge/ads/BannerController.h"
#include "bridge/ads/IBannerScreens.h"
#include "bridge/ads/ShuffleInterstitialTrigger.h"
#include "bridge/nativeviews/PleaseWaitPopup.h"

#include <gtest/gtest.h>

namespace shell::testing
{

namespace
{

// Drives the interstitial trigger through its event alone; the tests never ask it directly whether
// an advert is due.
class RecycleTrigger : public AdvertScript
{
protected:
    // `variables` is pasted unquoted into the remote JSON, so it must be the text of a complete
    // JSON object. A test may call this again to initialize the same trigger with other values.
    void Start(const std::string& variables)
    {
        Remote(R"({"variables":)" + variables + "}");
        trigger.Initialize(deckReset, inputManager, *nativeViews);
        trigger.SetInterstitialPosition("gamePlayRegular");
    }

    /// One recycle after `wait` seconds, played out; answers what the game did about it.
    std::string Recycle(double wait, bool loaded)
    {
        Run(wait);
        state = [loaded](int) { return loaded ? CanShow() : NoAd(); };
        // The position is kept as an index because the list of calls grows while the recycle
        // plays, which could invalidate an iterator taken here.
        const auto before = native->calls.size();
        deckReset.Raise();
        // An advert or its announcement may still be up when the event returns, so the outcome is
        // read only once touches are unlocked and no native view is active.
        PlayUntil([&] { return inputManager.Unlocked() && !nativeViews->NowActive(); });
        for (auto call = native->calls.begin() + static_cast<std::ptrdiff_t>(before); call != native->calls.end();
             ++call)
        {
            // Cuts the last JSON value out of its quotes. For {"reason":"AB"} the last colon is at
            // 9 and the size is 15, so it takes 15 - 9 - 4 = 2 characters from index 11, giving
            // AB. The value must be the last one and hold no colon.
            if (call->method == "Ads.LogInterstitialClientSkipped")
                return call->data->substr(call->data->rfind(':') + 2, call->data->size() - call->data->rfind(':') - 4);
            if (call->method == "Ads.ShowInterstitial")
                return "ad";
        }
        return "no ad loaded";
    }

    engine::Event<> deckReset;
    bridge::ShuffleInterstitialTrigger trigger{{facade.Ads(), ads, remote, scheduler, loop.tasks}};
};

struct RecycleCase
{
    // Seconds since the end of the previous recycle, not since the start of the test.
    double wait;
    bool loaded;
    const char* expected;
};

TEST_F(RecycleTrigger, CountsRecyclesAndWaitsOutTheCooldownOfAShownAdvert)
{
    Start(R"({"interstitialGamePlayProgress":2,"interstitialGamePlayCooldown":120})");
    // The advert is shown in the third case. The fourth comes about 30 s later, inside the 120 s
    // cooldown, and the fifth about 130 s later, outside it.
    const std::vector<RecycleCase> cases = {
        {0, true, "Deck_Attempt_Skipped"},
        {5, false, "no ad loaded"}, // no advert loaded: no cooldown starts
        {5, true, "ad"},
        {30, true, "Gameplay_Cooldown"},
        {100, true, "ad"}, // the count stays reached, so the cooldown alone decides
    };
    for (const auto& c : cases)
        EXPECT_EQ(Recycle(c.wait, c.loaded), c.expected) << "after " << c.wait << " s";
    trigger.ResetCounter(); // a new deal: the count starts again, the cooldown of the last deal still runs
    // This is the first recycle of the new deal, below the required two, yet the answer names the
    // cooldown: it is judged before the count.
    EXPECT_EQ(Recycle(0, true), "Gameplay_Cooldown");
    EXPECT_EQ(Recycle(121, true), "ad") << "two recycles in this deal by now";
    EXPECT_EQ(Calls("Ads.GetInterstitialState").front(), R"(Ads.GetInterstitialState {"position":"gamePlayRegular"})");
}

TEST_F(RecycleTrigger, OffByTheRemoteCountAndForNegativeCounts)
{
    for (const auto* progress : {"0", "-3"})
    {
        Start(std::string(R"({"interstitialGamePlayProgress":)") + progress + "}");
        // Three recycles show that the answer stays the same as recycles add up, instead of
        // turning into an advert at some count.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Recycle(1, true), "Deck_Attempt_Off") << progress;
    }
    // With the feature off, the trigger answers before it asks the native side whether an advert
    // is loaded.
    EXPECT_EQ(Count("Ads.GetInterstitialState"), 0);
}

TEST_F(RecycleTrigger, TheAdBreakBandAnnouncesTheAdvertWhilePlayIsLocked)
{
    Start(R"({"interstitialGamePlayProgress":1})");
    Begin();
    state = [](int) { return CanShow(); };
    std::vector<bool> flags;
    auto flag = ads.AdsShowingChanged().Subscribe([&](bool on) { flags.push_back(on); });
    deckReset.Raise();
    EXPECT_FALSE(inputManager.Unlocked());
    PlayUntil([&] { return inputManager.Unlocked(); });
    // The band stands for two seconds before the advert takes over. The flags below change once on
    // and once off, so the band and the advert count as a single showing.
    EXPECT_EQ(timeline, (std::vector<std::string>{"0.0 AdBreakPopup", "2.0 ad", "2.2 none"}));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

/// The banner wishes of the screens under the overlay views, set by the test.
class Screens final : public bridge::IBannerScreens
{
public:
    [[nodiscard]] std::optional<foundation::BannerState> TopWindowBanner() const override { return window; }
    [[nodiscard]] std::optional<foundation::BannerState> ActiveViewBanner() const override { return view; }
    [[nodiscard]] bool TutorialGame() const override { return tutorial; }
    engine::Event<>& ScreensChanged() override { return changed; }

    // std::nullopt means there is no such screen or it has no wish; Ignore is a wish of its own,
    // to leave the decision to others.
    std::optional<foundation::BannerState> window;
    std::optional<foundation::BannerState> view;
    bool tutorial = false;
    engine::Event<> changed;
};

using Banner = AdvertScript;

TEST_F(Banner, FollowsTheTopScreen)
{
    using enum foundation::BannerState;
    struct Case
    {
        std::optional<foundation::BannerState> window;
        std::optional<foundation::BannerState> view;
        bool tutorial;
        const char* expected;
    };
    // The window decides unless it is absent or says Ignore; then the view does. A tutorial game
    // suppresses showing but not hiding: Show over Hide sends nothing, while Ignore over Hide
    // still hides.
    const std::vector<Case> cases = {
        {std::nullopt, Show, false, "Ads.ShowBanner"},
        {std::nullopt, Hide, false, "Ads.HideBanner"},
        {std::nullopt, Ignore, false, ""},
        {std::nullopt, std::nullopt, false, ""},
        {Ignore, Show, false, "Ads.ShowBanner"},
        {Ignore, Hide, false, "Ads.HideBanner"},
        {Hide, Show, false, "Ads.HideBanner"},
        {Show, Hide, false, "Ads.ShowBanner"},
        {Show, Hide, true, ""},
        {std::nullopt, Show, true, ""},
        {Ignore, Hide, true, "Ads.HideBanner"},
    };
    Screens screens;
    bridge::BannerController banner(screens, *nativeViews, facade.Ads());
    banner.Initialize();
    for (const auto& c : cases)
    {
        screens.window = c.window;
        screens.view = c.view;
        screens.tutorial = c.tutorial;
        const auto before = native->calls.size();
        screens.changed.Raise();
        // An empty string stands for no call at all, so a case expecting "" fails on a needless
        // call too.
        const auto sent = native->calls.size() > before ? *native->calls.back().method : std::string();
        EXPECT_EQ(sent, c.expected) << static_cast<int>(c.window.value_or(Ignore)) << " over "
                                    << static_cast<int>(c.view.value_or(Ignore)) << (c.tutorial ? " tutorial" : "");
    }
}

TEST_F(Banner, HiddenUnderAnyOverlayViewAndBackWhenItCloses)
{
    Screens screens;
    screens.view = foundation::BannerState::Show;
    bridge::BannerController banner(screens, *nativeViews, facade.Ads());
    banner.Initialize();
    // The popup's task is handed to the runner and not awaited, because the banner must be hidden
    // as soon as the view opens, not when it closes.
    loop.tasks.Forget(nativeViews->ShowView<bridge::PleaseWaitPopup>());
    EXPECT_EQ(native->calls.back().method, "Ads.HideBanner");
    nativeViews->HideActiveView();
    // Closing gets a few frames before the check, whereas the hiding above is expected at once.
    Run(0.1);
    EXPECT_EQ(native->calls.back().method, "Ads.ShowBanner");
}

} // namespace

} // namespace shell::testing
