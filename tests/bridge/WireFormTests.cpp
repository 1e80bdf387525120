/*
 * Pins down what the facade puts on the wire: the method name, the exact JSON and whether a reply
 * name goes along. A table pairs each operation with its expected form, and one test runs all of
 * it over a single facade. The other tests cover when the transport is made and set up, how reply
 * names differ, and how requests from the plugin are answered. The JSON is compared as text, so
 * key order and number format count too.
 */
#include "BridgeFixture.h"

namespace bridge::test
{

namespace
{

struct WireCase
{
    const char* method;
    std::function<void(Facade&)> call;
    // Empty when the call passes no data at all, which is not the same as an empty text.
    std::optional<std::string> data;
    bool carriesReplyName;
};

// One value each of text, integer, fraction and bool. The expected JSON lists them in the order
// they are added here, which is not alphabetical, so reordering these lines breaks the rows that
// use them.
AnyMap Params()
{
    AnyMap params;
    params.emplace("Source", "Daily");
    params.emplace("Deal_Id", 20260328);
    params.emplace("Ratio", 0.5);
    params.emplace("Won", true);
    return params;
}

const std::vector<WireCase>& Cases()
{
    using P = AnalyticsService::DefaultParameters;
    // Operations with an empty callback, or with none to give, can still carry a reply name; the
    // rows marked false are sent without one. The bit masks are the flags' values joined by "or":
    // Source with GamesWon gives 65, and SessionNumber alone gives 128. The unary plus turns a
    // single flag into its integer. Absent optional values, such as a position or params, are
    // written as null and not left out.
    static const std::vector<WireCase> cases = {
        {"Ads.GetBannerHeight", [](Facade& f) { f.Ads().GetBannerHeight({}); }, std::nullopt, true},
        {"Ads.HideBanner", [](Facade& f) { f.Ads().HideBanner(); }, std::nullopt, true},
        {"Ads.ShowBanner", [](Facade& f) { f.Ads().ShowBanner(); }, std::nullopt, true},
        {"Ads.ShowInterstitial", [](Facade& f) { f.Ads().ShowInterstitial("gameStartDaily", {}); },
         R"({"position":"gameStartDaily"})", true},
        {"Ads.ShowRewarded", [](Facade& f) { f.Ads().ShowRewarded("bonusHint", {}); }, R"({"reward":"bonusHint"})",
         true},
        {"Ads.GetInterstitialState", [](Facade& f) { f.Ads().GetInterstitialState(std::nullopt, {}); },
         R"({"position":null})", true},
        {"Ads.LogInterstitialFail", [](Facade& f) { f.Ads().LogInterstitialFail("gameEndRegular", "noAd"); },
         R"({"position":"gameEndRegular","reason":"noAd"})", false},
        {"Ads.LogInterstitialClientSkipped",
         [](Facade& f) { f.Ads().LogInterstitialClientSkipped("gamePlayRegular", "Gameplay_Cooldown"); },
         R"({"position":"gamePlayRegular","clientReason":"Gameplay_Cooldown"})", false},
        {"Analytics.PopupOpened", [](Facade& f) { f.Analytics().PopupOpened("Settings", +P::SessionNumber); },
         R"({"popup":"Settings","params":null,"defaultParametersBitMask":128})", false},
        {"Analytics.ScreenOpened",
         [](Facade& f) { f.Analytics().ScreenOpened("Win", Params(), P::Source | P::GamesWon); },
         R"({"screen":"Win","params":{"Source":"Daily","Deal_Id":20260328,"Ratio":0.5,"Won":true},"defaultParametersBitMask":65})",
         false},
        {"Analytics.SendEvent", [](Facade& f) { f.Analytics().SendEvent("Game_Hint_Used", 0); },
         R"({"name":"Game_Hint_Used","params":null,"defaultParametersBitMask":0})", false},
        {"Analytics.UpdateUserProperties", [](Facade& f) { f.Analytics().UpdateUserProperties(Params()); },
         R"({"userProperties":{"Source":"Daily","Deal_Id":20260328,"Ratio":0.5,"Won":true}})", false},
        {"App.GetGDID", [](Facade& f) { f.App().GetGDID({}); }, std::nullopt, true},
        {"App.Launch", [](Facade& f) { f.App().Launch({}); }, std::nullopt, true},
        {"App.GetAppInfo", [](Facade& f) { f.App().GetAppInfo({}); }, std::nullopt, true},
        {"External.OpenAppReview", [](Facade& f) { f.External().OpenAppReview(); }, std::nullopt, true},
        {"External.OpenWebView", [](Facade& f) { f.External().OpenWebView("https://example.org/eula", {}); },
         R"({"url":"https://example.org/eula"})", true},
        {"GDPR.IsConsentRequired", [](Facade& f) { f.GDPR().IsConsentRequired({}); }, std::nullopt, true},
        {"GDPR.ReviseConsent", [](Facade& f) { f.GDPR().ReviseConsent(); }, std::nullopt, true},
        {"Game.ReportStart", [](Facade& f) { f.Game().ReportStart(); }, std::nullopt, true},
        {"Game.ReportPause", [](Facade& f) { f.Game().ReportPause(); }, R"({"gameTime":0.0})", false},
        {"Game.ReportResume", [](Facade& f) { f.Game().ReportResume(); }, std::nullopt, true},
        {"Game.ReportComplete", [](Facade& f) { f.Game().ReportComplete(true); }, R"({"gameTime":0.0,"hasWon":true})",
         false},
        {"Network.GetBaseDomain", [](Facade& f) { f.Network().GetBaseDomain([](const Text&) {}); }, std::nullopt, true},
        {"Network.GetCommonHeaders", [](Facade& f) { f.Network().GetCommonHeaders([](const auto&) {}); }, std::nullopt,
         true},
        {"RateUs.CanShowPopup", [](Facade& f) { f.RateUs().CanShowPopup("win", {}); }, R"({"spot":"win"})", true},
        {"RateUs.TriggerSpot", [](Facade& f) { f.RateUs().TriggerSpot("win", {}); }, R"({"spot":"win"})", true},
        {"Support.IsHelpCenterAvailable", [](Facade& f) { f.Support().IsHelpCenterAvailable({}); }, std::nullopt, true},
        {"Support.ShowHelpCenter", [](Facade& f) { f.Support().ShowHelpCenter(); }, std::nullopt, true},
    };
    return cases;
}

bool IsGuid(const std::string& text)
{
    static const std::string shape = "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx";
    // An x in the shape stands for one lower-case hex digit; every other character, the dashes and
    // the 4, has to match exactly. The cast is there because isxdigit is undefined for negative
    // values. The isupper call can do without it, since only hex digits get that far.
    return text.size() == 36 && std::ranges::equal(text, shape, [](char c, char s) {
               return s == 'x' ? std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c) : c == s;
           });
}

} // namespace

class WireForm : public BridgeFixture
{
};

TEST_F(WireForm, EveryOperationGoesOutInItsExactForm)
{
    for (const auto& wire : Cases())
    {
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(wire.method);
        wire.call(facade);
        EXPECT_EQ(LastCall().method, wire.method);
        EXPECT_EQ(LastCall().data, wire.data);
        EXPECT_EQ(LastCall().replyName.has_value(), wire.carriesReplyName);
        if (LastCall().replyName)
            EXPECT_TRUE(IsGuid(*LastCall().replyName)) << *LastCall().replyName;
    }
    // One setup and one transport serve the whole table.
    EXPECT_EQ(native->setups, 1);
    EXPECT_EQ(transportsMade, 1);
}

TEST_F(WireForm, NothingIsSetUpBeforeTheFirstCall)
{
    EXPECT_EQ(transportsMade, 0);
    // Asking for the transport makes it, which fills the fixture's native pointer, but setting it
    // up is left to the first call.
    auto& transport = facade.Core().GetNativeApi();
    EXPECT_EQ(native->setups, 0) << "getting the transport sets nothing up";
    facade.App().Launch({});
    EXPECT_EQ(transportsMade, 1);
    EXPECT_EQ(native->setups, 1);
    EXPECT_EQ(&facade.Core().GetNativeApi(), &transport);
    // The test has not touched the remote configuration service, so the handler must have been
    // registered by the launch alone.
    native->Invoke("RemoteConfig.Update", "{}");
    EXPECT_TRUE(log.Contains("invoking handler for \"RemoteConfig.Update\"")) << "the core listens from its first call";
}

TEST_F(WireForm, EveryReplyNameIsFresh)
{
    facade.Ads().ShowBanner();
    facade.Ads().ShowBanner();
    ASSERT_EQ(native->calls.size(), 2U);
    // Replies are told apart by this name, so two calls to the same method must not share one.
    EXPECT_NE(native->calls[0].replyName, native->calls[1].replyName);
}

TEST_F(WireForm, AnswersToThePluginsRequests)
{
    // Subscribed before any call has been made. Detach lets the handler stay on after the
    // temporary subscription is gone at the end of the statement.
    facade.RateUs()
        .OnShowCustomPopup
        .Subscribe([](const RateUsService::ShowCustomPopupEventArgs& args) {
            args.Completion->SetResult(std::nullopt, false);
        })
        .Detach();
    // Launch has to fill this pointer again by making the transport. The Invoke below therefore
    // also relies on the subscription not having made one earlier.
    native = nullptr;
    facade.App().Launch({}); // opens the channel
    native->Invoke("RateUs.ShowCustomPopup", "", "answer");
    // An answer is an ordinary outgoing call whose method is the callback name from the request.
    // It carries no reply name, as nothing is expected back.
    EXPECT_EQ(LastCall().method, "answer");
    // A missing rating is sent as null and is not clamped into the range.
    EXPECT_EQ(LastCall().data, R"({"rating":null,"leaveFeedback":false})");
    EXPECT_FALSE(LastCall().replyName);

    native->Invoke("Notification.RequestAuthorization", "not json at all", "permission");
    EXPECT_EQ(LastCall().method, "permission");
    EXPECT_EQ(LastCall().data, R"({"granted":false})");
    EXPECT_TRUE(log.Errors().empty()) << "the request's data is not read";

    native->Invoke("IDFA.ShowConsistentPopup", R"({"popupType":"native"})", "");
    EXPECT_EQ(LastCall().method, "") << "an empty callback name is answered as it stands";
    // This request is answered with no data at all, unlike the two above.
    EXPECT_EQ(LastCall().data, std::nullopt);
    EXPECT_FALSE(LastCall().replyName);
}

} // namespace bridge::test
