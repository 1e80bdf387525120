/*
 * Tests the transport between the game and the Java plugin against a fake Java side that records
 * calls and keeps the delegate it was given. Outgoing calls are read from the fake's call list.
 * Incoming ones are made by invoking the delegate, and they arrive through the subscription in the
 * fixture's list. Setup has to run first, since it is what hands the delegate over.
 */
#include "bridge/core/NativeApi.h"
#include "support/FakeJavaBridge.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

namespace bridge::test
{

class Transport : public ::testing::Test
{
protected:
    support::RecordingLog log;
    Logger logger{log.Console()};
    support::FakeJavaBridge java{NativeApi::ProxyClass};
    NativeApi api{java, logger, log.log};
    // Declared before the subscription, whose handler writes into it, so it is destroyed after it.
    std::vector<InvokeGameMethodEventArgs> received;
    engine::Subscription subscription =
        api.OnInvokeGameMethod([this](const InvokeGameMethodEventArgs& call) { received.push_back(call); });
};

TEST_F(Transport, SetUpHandsThePluginTheGamesCallbackObject)
{
    // Constructing the transport creates no Java object; that waits for Setup.
    EXPECT_EQ(java.created, 0);
    api.Setup();
    ASSERT_EQ(java.calls.size(), 1U);
    EXPECT_EQ(java.calls[0].method, "setup");
    // The fake records the callback object under the name of the interface it implements.
    EXPECT_EQ(java.calls[0].arguments[0], NativeApi::DelegateInterface);
}

TEST_F(Transport, OutgoingCallsPassAbsentTextsAsNull)
{
    api.Setup();
    api.CallNativeMethod("Ads.ShowBanner", std::nullopt, "a1b2");
    api.CallNativeMethod("answer", std::nullopt, std::nullopt);
    // Index 0 is the setup call, so the calls made here start at 1.
    EXPECT_EQ(java.calls[1].method, "callNativeMethod");
    EXPECT_EQ(java.calls[1].arguments, (std::vector<engine::JavaString>{"Ads.ShowBanner", std::nullopt, "a1b2"}));
    EXPECT_EQ(java.calls[2].arguments, (std::vector<engine::JavaString>{"answer", std::nullopt, std::nullopt}));
}

TEST_F(Transport, IncomingNullsBecomeEmptyTexts)
{
    api.Setup();
    java.delegate->Invoke("callGameMethod", {"RemoteConfig.Update", std::nullopt, std::nullopt});
    java.delegate->Invoke("callGameMethod", {"App.Launch"}); // a short argument list counts as nulls
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].GameMethod, "RemoteConfig.Update");
    // An absent text and an empty one look the same to a subscriber, unlike on the way out, where
    // null stays null.
    EXPECT_EQ(received[0].EncodedData, "");
    EXPECT_EQ(received[0].NativeCallbackMethod, "");
}

TEST_F(Transport, AnArrivalIsLoggedAsReceivedBehindTheTransportsPrefix)
{
    // The log line is made from the raw arguments: an absent callback name prints as "null", while
    // absent data prints as nothing at all.
    const std::vector<std::pair<std::vector<engine::JavaString>, std::string>> arrivals = {
        {{"RemoteConfig.Update", R"({"variables":{"a":1}})", "n7"},
         R"([bridge] NativeApi.android >>> RemoteConfig.Update, encodedData: {"variables":{"a":1}}, )"
         "nativeCallbackMethod: n7"},
        {{"App.Launch", std::nullopt, std::nullopt},
         "[bridge] NativeApi.android >>> App.Launch, encodedData: , nativeCallbackMethod: null"},
    };
    api.Setup();
    for (const auto& [arguments, line] : arrivals)
    {
        log.Clear();
        java.delegate->Invoke("callGameMethod", arguments);
        const auto lines = log.Lines(engine::LogLevel::Debug);
        // Stops the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), line);
    }
}

TEST_F(Transport, AMissingPluginClassIsAnErrorNotACrash)
{
    support::FakeJavaBridge empty{"some.other.Class"};
    NativeApi lonely{empty, logger, log.log};
    lonely.Setup();
    lonely.CallNativeMethod("App.Launch", std::nullopt, "r");
    // Setup and the call after it log one error each. The first names the class that was looked
    // for.
    ASSERT_EQ(log.Errors().size(), 2U);
    EXPECT_NE(log.Errors()[0].find("com.brindor.zqplugin.PluginProxy"), std::string::npos);
}

TEST_F(Transport, ACallAfterTheTransportIsGoneIsDropped)
{
    // The Java side can hold the callback object longer than the transport lives. Copying the
    // pointer out of the block lets the call below arrive after the transport's destructor has
    // run.
    std::shared_ptr<engine::IJavaInterface> delegate;
    {
        NativeApi shortLived{java, logger, log.log};
        shortLived.Setup();
        delegate = java.delegate;
    }
    delegate->Invoke("callGameMethod", {"App.Launch", "", ""});
    EXPECT_TRUE(received.empty());
}

} // namespace bridge::test
