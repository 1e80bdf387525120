/*
 * Drives the messages between the facade and the native side through a fake transport. A facade
 * call is recorded together with a reply name; Invoke or Reply then feeds text back, which is
 * decoded into a record and handed to the waiting callback. Calls that start on the native side
 * take the same entrance and are answered through the name they pass along. The log is checked
 * throughout, both for what must be reported and for what must stay out of it.
 */
#include "BridgeFixture.h"

namespace bridge::test
{

class MessageCore : public BridgeFixture
{
protected:
    void SetUp() override { facade.App().Launch({}); }
};

TEST_F(MessageCore, AReplyReachesItsCallerOnceAndASecondReplyIsOnlyLogged)
{
    std::vector<RewardedVideoResult> results;
    facade.Ads().ShowRewarded("bonusUndo", [&](RewardedVideoResult result) { results.push_back(result); });
    // Copied, because LastCall returns a reference into the list of calls. The name serves for one
    // reply: the second finds no callback, so results keeps a single entry.
    const auto replyName = *LastCall().replyName;

    native->Invoke(replyName, R"({"wasShown":true,"ShouldReward":true,"extra":[1,2]})");
    native->Invoke(replyName, R"({"wasShown":false})");

    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].WasShown);
    EXPECT_TRUE(results[0].ShouldReward) << "keys match ignoring letter case; unknown keys are ignored";
    EXPECT_TRUE(log.Contains("failed to invoke callback / handler for \"" + replyName + "\""));
}

TEST_F(MessageCore, EachPartOfTheBridgeWritesBehindItsOwnPrefix)
{
    const auto lines = log.Lines(engine::LogLevel::Debug);
    for (const char* line : {"[bridge] Facade >>> InitServices", "[bridge] InterOp >>> construction",
                             "[bridge] InterOpApi >>> register handler: RegisterShowConsistentPopupHandler",
                             "[bridge] InterOpApi >>> register handler: RegisterUpdateHandler"})
        EXPECT_EQ(std::ranges::count(lines, line), 1) << line << "\n" << log.All();
}

TEST_F(MessageCore, BrokenRepliesGiveTheDefaultRecordAndTheDecodersMessage)
{
    // A caller must always hear back, so each of these still runs the callback with a default
    // record. The last text is 17 MiB of spaces before a valid object, and so is refused for its
    // size alone.
    const std::vector<std::string> broken = {
        "",                                  // empty where a record is expected
        R"({"wasShown":tr)",                 // truncated
        R"({"wasShown":"yes"})",             // mistyped
        "[1,2,3]",                           // not an object
        std::string(100000, '[') + "true",   // nested far too deeply
        std::string(17U << 20U, ' ') + "{}", // huge
    };
    for (const auto& reply : broken)
    {
        // Cleared in each round so that the check below counts the errors of one reply only.
        log.Clear();
        std::optional<RewardedVideoResult> result;
        facade.Ads().ShowRewarded("bonusHint", [&](RewardedVideoResult r) { result = r; });
        native->Reply("Ads.ShowRewarded", reply);
        ASSERT_TRUE(result) << reply.substr(0, 40);
        EXPECT_FALSE(result->WasShown);
        EXPECT_FALSE(result->ShouldReward);
        EXPECT_EQ(log.Errors().size(), 1U) << reply.substr(0, 40);
    }
}

TEST_F(MessageCore, AnEmptyReplyRunsItsCallbackWhateverItCarries)
{
    int closed = 0;
    // This callback takes no record, so there is nothing to decode and even bad text cannot hold
    // it back. Both replies count, but only the second logs an error.
    facade.External().OpenWebView("https://example.org", [&] { ++closed; });
    native->Reply("External.OpenWebView", "");
    facade.External().OpenWebView("https://example.org", [&] { ++closed; });
    native->Reply("External.OpenWebView", "<html>");
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(log.Errors().size(), 1U) << "only text that is not JSON is reported";
}

TEST_F(MessageCore, AReplyThatMakesNewCallsDoesNoHarm)
{
    int replies = 0;
    // Replying runs this function, which registers a new callback while the old one is still being
    // handled. The first and second replies ask again and the third does not, so three replies are
    // enough. It refers to itself by reference and must outlive them.
    std::function<void(bool)> again = [&](bool) {
        if (++replies < 3)
            facade.GDPR().IsConsentRequired(again);
    };
    facade.GDPR().IsConsentRequired(again);
    for (int i = 0; i < 3; ++i)
        native->Reply("GDPR.IsConsentRequired", R"({"isConsentRequired":true})");
    EXPECT_EQ(replies, 3);
}

TEST_F(MessageCore, ARequestWithoutListenerIsAnsweredByTheServiceFallback)
{
    // The third argument names the callback on the native side. With no listener attached the
    // service still has to answer, or the native side would wait; the answer appears as a call
    // whose method is that name.
    native->Invoke("IDFA.ShowConsistentPopup", "", "done");
    EXPECT_EQ(log.Errors().size(), 1U) << "empty data where a record is expected";
    EXPECT_EQ(LastCall().method, "done");
    EXPECT_TRUE(log.Contains("no handler attached to OnShowConsistentPopup event"));

    native->Invoke("RateUs.ShowCustomPopup", "", "rated");
    EXPECT_EQ(LastCall().data, R"({"rating":null,"leaveFeedback":false})");
}

TEST_F(MessageCore, AnUnknownCallIsDropped)
{
    // The number of calls stays the same, so not even the given callback name is answered.
    const auto sent = native->calls.size();
    native->Invoke("Nobody.Home", "{}", "cb");
    EXPECT_EQ(native->calls.size(), sent);
    EXPECT_TRUE(log.Contains("failed to invoke callback / handler for \"Nobody.Home\""));
}

TEST_F(MessageCore, TheCommonHeadersNeverReachTheLog)
{
    facade.Network().GetCommonHeaders([](const auto&) {});
    // Header values must be masked on every path that logs the text: a good reply, a call nobody
    // waits for, an unknown name, and text that cannot be parsed. The three damaged replies
    // account for the three errors.
    native->Reply("Network.GetCommonHeaders", R"({"commonHeaders":{"Authorization":"Bearer s3cret","X-Key":"k3y"}})");
    native->Invoke("Network.GetCommonHeaders", R"({"CommonHeaders":{"X-Key":"k3y"}})", "");
    native->Invoke("Nobody", R"({"commonHeaders":{"X-Key":"k3y")", "");
    facade.Network().GetCommonHeaders([](const auto&) {});
    native->Reply("Network.GetCommonHeaders", R"({"commonHeaders":{"X-Key":"k3y")"); // truncated
    facade.Network().GetCommonHeaders([](const auto&) {});
    native->Reply("Network.GetCommonHeaders", R"({"commonHeaders":{"X-Key":k3y}})"); // mistyped
    facade.Network().GetCommonHeaders([](const auto&) {});
    native->Reply("Network.GetCommonHeaders", R"({"commonHeaders":{"X-Key":"k3y"x}})"); // broken after the value
    EXPECT_EQ(log.Errors().size(), 3U);
    EXPECT_FALSE(log.Contains("s3cret")) << log.All();
    EXPECT_FALSE(log.Contains("k3y")) << log.All();
    // Header names stay readable; just the values are replaced.
    EXPECT_TRUE(log.Contains(R"("Authorization":"***")"));
}

TEST_F(MessageCore, TextOutsideUtf8IsNotSent)
{
    // The byte 0xFF never occurs in UTF-8, so the argument cannot be encoded as JSON. One error is
    // logged and no data goes out.
    facade.Ads().ShowInterstitial(std::string("bad\xff"), {});
    EXPECT_EQ(LastCall().data, std::nullopt);
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(MessageCore, ARemoteConfigurationUpdateKeepsTheKindsOfItsValues)
{
    native->Invoke("RemoteConfig.Update", R"({"variables":{"a":1,"b":2.5,"c":"x","d":true,"e":null,"f":[1]}})");
    const auto& config = facade.RemoteConfig();
    // The type of the fallback argument selects the type of the result. Asked for as an integer,
    // 2.5 gives 2, and a null value gives the fallback.
    EXPECT_EQ(config.Get("a", 0), 1);
    EXPECT_EQ(config.Get("b", 0), 2);
    EXPECT_EQ(config.Get("c", "none"), "x");
    EXPECT_TRUE(config.Get("d", false));
    EXPECT_EQ(config.Get("e", "none"), "none");
}

} // namespace bridge::test
