#include "platform/desktop/PluginStandIn.h"

#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

namespace platform::desktop
{
namespace
{

/// The game's callback object: it keeps what the stand-in calls.
class GameSide final : public engine::IJavaInterface
{
public:
    [[nodiscard]] std::string InterfaceName() const override
    {
        return "com.brindor.zqplugin.IZqPluginProxyGameDelegate";
    }
    void Invoke(const std::string& method, const std::vector<engine::JavaString>& arguments) override
    {
        // A failed ASSERT only leaves this method, so a call under another name is reported but
        // not recorded.
        ASSERT_EQ(method, "callGameMethod");
        calls.push_back(arguments);
    }
    // One entry per call, in order of arrival: the name of the request or reply, its data, and the
    // name under which the game is to answer.
    std::vector<std::vector<engine::JavaString>> calls;
};

class StandIn : public ::testing::Test
{
protected:
    StandIn()
    {
        config.baseDomain = "example.test";
        config.commonHeaders = {{"X-Key", "k"}};
        config.remoteConfig = {{"winScreenGift", false}};
        // Makes a rewarded ad count as shown but not earned: wasShown is true and shouldReward is
        // false in the answers below.
        config.rewarded = "unrewarded";
        config.bannerHeight = 150;
        config.rateUs = true;
    }

    PluginStandIn& Plugin()
    {
        if (!plugin)
        {
            // The identity comes back in the answers: dev-1 as the gdid, 41 as the build number
            // and 1.0.0 as the version. Pages are collected in opened, so no browser starts.
            plugin = std::make_unique<PluginStandIn>(config, PluginStandIn::Identity{"dev-1", "41", "1.0.0"}, tasks,
                                                     log, [this](const std::string& url) { opened.push_back(url); });
            plugin->Call("setup", game);
        }
        return *plugin;
    }
    // A reply name asks for an answer under that name; a null one makes the call one-way. Calls
    // that keep the default share the name "r".
    void Call(const std::string& method, engine::JavaString data = std::nullopt, engine::JavaString reply = "r")
    {
        Plugin().Call("callNativeMethod", {method, std::move(data), std::move(reply)});
    }
    void Frame()
    {
        // Time has to advance before the tasks are resumed, as work put off to a later frame is
        // not due in the current one.
        frame = frame.Next(1.0 / 60);
        tasks.ResumeDue(frame);
    }
    /// The data of the game calls made so far under `name`.
    std::vector<engine::JavaString> DataOf(const std::string& name) const
    {
        std::vector<engine::JavaString> data;
        for (const auto& call : game->calls)
            if (call[0] == name)
                data.push_back(call[1]);
        return data;
    }

    support::RecordingLogSink sink;
    engine::Log log{sink};
    engine::FrameTime frame;
    engine::Tasks tasks{log, frame, 1};
    DesktopConfig config;
    std::shared_ptr<GameSide> game = std::make_shared<GameSide>();
    std::vector<std::string> opened;
    // Declared last, so it is destroyed first, while the tasks, the log and the list its callback
    // fills still exist.
    std::unique_ptr<PluginStandIn> plugin;
};

TEST_F(StandIn, SendsTheRemoteConfigurationBeforeItAnswersTheLaunchOnALaterFrame)
{
    Call("App.Launch");
    // Nothing may reach the game from inside its own call; both messages wait for the next frame.
    EXPECT_TRUE(game->calls.empty());
    Frame();
    ASSERT_EQ(game->calls.size(), 2U);
    EXPECT_EQ(game->calls[0],
              (std::vector<engine::JavaString>{"RemoteConfig.Update", R"({"variables":{"winScreenGift":false}})", ""}));
    EXPECT_EQ(game->calls[1], (std::vector<engine::JavaString>{"r", std::nullopt, ""}));
}

TEST_F(StandIn, AnswersEveryOperationAsConfigured)
{
    const std::vector<std::pair<std::string, engine::JavaString>> answers = {
        {"Ads.GetBannerHeight", R"({"bannerHeight":150})"},
        {"Ads.ShowBanner", std::nullopt},
        {"Ads.HideBanner", std::nullopt},
        {"Ads.ShowInterstitial", R"({"wasShown":false})"},
        {"Ads.ShowRewarded", R"({"wasShown":true,"shouldReward":false})"},
        {"Ads.GetInterstitialState", R"({"canBeShown":false,"failReason":"noAd"})"},
        {"App.GetGDID", R"({"gdid":"dev-1"})"},
        {"App.GetAppInfo", R"({"appInfo":{"buildNumber":"41","versionNumber":"1.0.0"}})"},
        {"External.OpenAppReview", std::nullopt},
        {"GDPR.IsConsentRequired", R"({"isConsentRequired":false})"},
        {"GDPR.ReviseConsent", std::nullopt},
        {"Game.ReportStart", std::nullopt},
        {"Game.ReportResume", std::nullopt},
        {"Network.GetBaseDomain", R"({"baseDomain":"example.test"})"},
        {"Network.GetCommonHeaders", R"({"commonHeaders":{"X-Key":"k"}})"},
        {"RateUs.CanShowPopup", R"({"canShowPopup":true})"},
        {"Support.IsHelpCenterAvailable", R"({"isHelpCenterAvailable":false})"},
        {"Support.ShowHelpCenter", std::nullopt},
    };
    for (const auto& [method, expected] : answers)
    {
        SCOPED_TRACE(method);
        // Clearing first makes the count below prove that the operation caused exactly one call,
        // and the reply name made from the method shows that the answer is its own.
        game->calls.clear();
        Call(method, std::nullopt, "reply-" + method);
        Frame();
        ASSERT_EQ(game->calls.size(), 1U);
        EXPECT_EQ(game->calls[0][0], "reply-" + method);
        EXPECT_EQ(game->calls[0][1], expected);
    }
}

TEST_F(StandIn, OneWayCallsGoNowhereButTheDebugLog)
{
    for (const auto* method :
         {"Analytics.SendEvent", "Analytics.UpdateUserProperties", "Game.ReportPause", "Ads.LogInterstitialFail"})
        Call(method, R"({"name":"Game_Deal_Finished"})", std::nullopt);
    Frame();
    EXPECT_TRUE(game->calls.empty());
    ASSERT_EQ(sink.lines.size(), 4U);
    EXPECT_EQ(sink.lines[0].level, engine::LogLevel::Debug);
    EXPECT_EQ(sink.lines[0].text, R"(plug-in stand-in: kept Analytics.SendEvent {"name":"Game_Deal_Finished"})");
}

TEST_F(StandIn, OpensPagesAndAsksForTheRatingScreen)
{
    Call("External.OpenWebView", R"({"url":"https://example.org/eula"})");
    Call("RateUs.TriggerSpot", R"({"spot":"win"})");
    Frame();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/eula"});
    // Both requests used the reply name "r", so their answers appear together in the order of the
    // calls: no data for the page, then the result of the rating spot.
    EXPECT_EQ(DataOf("r"), (std::vector<engine::JavaString>{std::nullopt, R"({"wasShown":true})"}));
    EXPECT_EQ(DataOf("RateUs.ShowCustomPopup").size(), 1U);
}

TEST_F(StandIn, SendsItsFourRequests)
{
    Plugin().SendRemoteConfig();
    Plugin().RequestConsentScreens("native");
    Plugin().RequestNotificationPermission();
    Plugin().RequestRating();
    Frame();
    // The first call is the remote configuration, whose content the launch test checks. Of the
    // others, the consent request is compared in full, because it carries both data and a name to
    // answer to.
    ASSERT_EQ(game->calls.size(), 4U);
    EXPECT_EQ(game->calls[1], (std::vector<engine::JavaString>{"IDFA.ShowConsistentPopup", R"({"popupType":"native"})",
                                                               "IDFA.ConsentScreensDone"}));
    EXPECT_EQ(game->calls[2][0], "Notification.RequestAuthorization");
    EXPECT_EQ(game->calls[3][0], "RateUs.ShowCustomPopup");
}

TEST_F(StandIn, RefusesWhatThePluginDoesNotHave)
{
    // The refusal concerns the outer method name; operations such as App.Launch travel as the
    // first argument of callNativeMethod.
    EXPECT_THROW(Plugin().Call("noSuchMethod", std::vector<engine::JavaString>{}), engine::JavaError);
}

} // namespace
} // namespace platform::desktop

#include "platform/desktop/BrowserOpener.h"

namespace platform::desktop
{

// Web addresses pass with a query, and a file address passes when it has no host and an absolute
// path.
TEST(BrowserOpener, GivesTheBrowserOnlyPlainWebAddresses)
{
    for (const auto* url :
         {"https://example.org/help", "http://example.org/eula?lang=en", "file:///usr/share/q/eula.html"})
        EXPECT_TRUE(BrowserOpener::IsOpenable(url)) << url;
    // Refused are empty text, options, other schemes, bare paths, spaces, line breaks, and a file
    // address that names a host.
    for (const auto* url : {"", "--help", "javascript:alert(1)", "https://example.org/a b", "https://x\n--new",
                            "ftp://example.org", "/etc/passwd", "file://host/share"})
        EXPECT_FALSE(BrowserOpener::IsOpenable(url)) << url;
    // Open applies the rule as well and reports the refusal by returning false.
    EXPECT_FALSE(BrowserOpener().Open("--version"));
}

} // namespace platform::desktop
