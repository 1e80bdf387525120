/*
 * Plays the wait popup's whole flow against a scripted plug-in and compares what the player would
 * see, second by second, with an expected timeline. Remote settings choose between a plain
 * interstitial and a delayed one, which may show a search notice, an announcement, or neither.
 * Each run sets the settings and the plug-in's answers first, then resets the timeline, starts the
 * flow and plays frames until it ends.
 */
#include "AdvertScript.h"
#include "bridge/ads/InterstitialWaitPopup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace shell::testing
{

namespace
{

class WaitPopup : public AdvertScript
{
protected:
    bridge::InterstitialWaitPopup popup{{*nativeViews, facade.Ads(), ads, remote, facade.Analytics(), loop.tasks}};

private:
    // Puts the notice's text in the timeline instead of the node's name, so the search and the
    // announcement can be told apart. Every view shown in these tests therefore needs a
    // panel/descriptionText node.
    std::string Describe(bridge::NativeViewBase& view) override
    {
        return view.GetNode().Find("panel/descriptionText")->GetComponent<engine::Text>()->Content();
    }
};

// One run of the flow: variables is the JSON object placed under the message's "variables" key,
// state answers the n-th poll, and shown is the result the flow must return.
struct Timeline
{
    const char* name;
    const char* variables;
    std::function<std::string(int)> state;
    std::vector<std::string> expected;
    bool shown;
};

TEST_F(WaitPopup, TimelinesByTheRemoteSettings)
{
    const auto never = [](int) { return NoAd(); };
    // Gives the first poll that finds an advert: at(1) refuses poll 0 and accepts every later one.
    const auto at = [](int poll) { return [poll](int n) { return n >= poll ? CanShow() : NoAd(); }; };
    // Polls come a second apart, so at(1) succeeds at 1.0, while at(70) would need about 70
    // seconds and loses to the 60-second cap. The search starts only for the "noAd" reason; the
    // last row's "noFill" fails at once although a deal time is set. The fifth row leaves out the
    // advert time and expects a one-second announcement, not the 2 s of the third row, so settings
    // must not linger from one row to the next.
    const std::vector<Timeline> cases = {
        {"defaults: a plain interstitial", "{}", never, {"0.0 ad"}, true},
        {"display with both times 0: plain",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitAdTime":0})",
         never,
         {"0.0 ad"},
         true},
        {"no deal time, ad loaded: announced for 2 s",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitAdTime":2})",
         at(0),
         {"0.0 Game will start after ad", "2.0 none", "2.0 ad"},
         true},
        {"no deal time, no ad: no view, at once",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitAdTime":2})",
         never,
         {"0.0 fail"},
         false},
        {"ready at the second poll: the search closes early",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitTime":3})",
         at(1),
         {"0.0 Looking for the best deal", "1.0 none", "1.0 Game will start after ad", "2.0 none", "2.0 ad"},
         true},
        {"no ad within the deal time: the search runs out",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitTime":3})",
         never,
         {"0.0 Looking for the best deal", "3.0 none", "3.0 fail"},
         false},
        {"enormous times: each notice stays a minute at most",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitTime":2147483647,
             "interstitialPleaseWaitAdTime":2147483647})",
         at(70),
         {"0.0 Looking for the best deal", "60.0 none", "61.0 fail"}, // the search's last poll after the minute
         false},
        {"enormous announcement of a loaded advert",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitAdTime":2147483647})",
         at(0),
         {"0.0 Game will start after ad", "60.0 none", "60.0 ad"},
         true},
        {"times of the wrong type or negative: a plain interstitial",
         R"({"interstitialPleaseWaitDisplay":"sometimes","interstitialPleaseWaitTime":-4,
             "interstitialPleaseWaitAdTime":"soon"})",
         never,
         {"0.0 ad"},
         true},
        {"another failure: nothing",
         R"({"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitTime":3})",
         [](int) { return std::string(R"({"canBeShown":false,"failReason":"noFill"})"); },
         {"0.0 fail"},
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Remote(std::string(R"({"variables":)") + c.variables + "}");
        state = c.state;
        // Called right before the flow starts, so that time 0.0 and question 0 both belong to this
        // case and not to the one before.
        Begin();
        auto flow = popup.ShowInterstitialAsync("gameStartRegular");
        // The longest rows run for about 61 seconds, beyond the default limit of 20.
        PlayUntil([&] { return flow.IsDone(); }, 90);
        ASSERT_TRUE(flow.IsDone());
        EXPECT_EQ(flow.Result(), c.shown);
        EXPECT_EQ(timeline, c.expected);
        EXPECT_FALSE(nativeViews->NowActive());
        EXPECT_FALSE(ads.IsAdsShowing()) << "the flag stays down on every road of this popup but the plain one's end";
    }
}

TEST_F(WaitPopup, OneFlowSendsOnePopupEventAndLeavesTheFlagDownOnTheDelayedRoad)
{
    Remote(R"({"variables":{"interstitialPleaseWaitDisplay":true,"interstitialPleaseWaitTime":3}})");
    // The same settings and answers as the table's row that is ready at the second poll: both
    // notices are shown, but only one popup event may be sent.
    state = [](int n) { return n >= 1 ? CanShow() : NoAd(); };
    std::vector<bool> flags;
    auto flag = ads.AdsShowingChanged().Subscribe([&](bool on) { flags.push_back(on); });
    auto flow = popup.ShowInterstitialAsync("gameStartDaily");
    PlayUntil([&] { return flow.IsDone(); });
    EXPECT_EQ(Calls("Analytics.PopupOpened"),
              std::vector<std::string>{
                  R"(Analytics.PopupOpened {"popup":"PleaseWait","params":null,"defaultParametersBitMask":0})"});
    // Empty, not merely lowered at the end: on this road the flag never rises, even while the
    // advert is open.
    EXPECT_TRUE(flags.empty());
    EXPECT_EQ(Calls("Ads.ShowInterstitial"),
              std::vector<std::string>{R"(Ads.ShowInterstitial {"position":"gameStartDaily"})"});
}

} // namespace

} // namespace shell::testing
