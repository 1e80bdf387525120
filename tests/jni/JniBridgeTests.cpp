/*
 * Drives the bridge between C++ and Java in a real JVM, with a Java plugin that describes what it
 * received and calls back. The fixture hands the plugin a recorder as its game delegate; a call
 * goes out through the plugin object, and whatever Java sends back is held until Poll delivers it
 * on the polling thread. Expectations on the recorder therefore come after a Poll. The text
 * conversion underneath is checked separately, without Java.
 */
#include "bridge/core/NativeApi.h"
#include "platform/jni/JavaText.h"
#include "platform/jni/JniJavaBridge.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform::jni::test
{

namespace
{

// Finds the JVM that the program has already started in this process. With none running, the
// pointer would stay null and the dereference would be invalid, so this may only be called after
// start-up.
JavaVM& TheVm()
{
    JavaVM* vm = nullptr;
    jsize count = 0;
    JNI_GetCreatedJavaVMs(&vm, 1, &count);
    return *vm;
}

/// Game code behind a Java interface: it keeps each call with the thread it arrived on.
class Recorder final : public engine::IJavaInterface
{
public:
    struct Received
    {
        std::string method;
        std::vector<engine::JavaString> arguments;
        std::thread::id thread;
    };

    [[nodiscard]] std::string InterfaceName() const override
    {
        return "com.brindor.zqplugin.IZqPluginProxyGameDelegate";
    }
    void Invoke(const std::string& method, const std::vector<engine::JavaString>& arguments) override
    {
        calls.push_back({method, arguments, std::this_thread::get_id()});
    }

    std::vector<Received> calls;
};

// A smiling face outside the Basic Multilingual Plane, an accented letter and a CJK character.
const std::string Wide = "\xF0\x9F\x98\x80 caf\xC3\xA9 \xE6\x97\xA5";

} // namespace

class Jni : public ::testing::Test
{
protected:
    // The bridge is declared first because the plugin is created from it; members are destroyed in
    // reverse, so the plugin goes before the bridge.
    JniJavaBridge java{TheVm()};
    std::shared_ptr<Recorder> game = std::make_shared<Recorder>();
    std::unique_ptr<engine::IJavaObject> plugin = java.Create("com.brindor.zqplugin.PluginProxy");

    void SetUp() override { plugin->Call("setup", game); }
};

TEST_F(Jni, AbsentTextsTravelAsNullBothWays)
{
    plugin->Call("callNativeMethod", {"Test.Nulls", std::nullopt, std::nullopt});
    EXPECT_TRUE(game->calls.empty()) << "calls from Java wait for the frame";
    java.Poll();
    ASSERT_EQ(game->calls.size(), 2U);
    // The plugin reports the length of each text as Java sees it, here 10 for "Test.Nulls", and
    // writes <null> for an absent one, so null and empty text can be told apart.
    EXPECT_EQ(game->calls[0].arguments,
              (std::vector<engine::JavaString>{"Test.Received", "Test.Nulls(10)|<null>|<null>", std::nullopt}));
    EXPECT_EQ(game->calls[1].arguments, (std::vector<engine::JavaString>{"Test.Nulls", std::nullopt, std::nullopt}));
    EXPECT_EQ(game->calls[1].method, "callGameMethod");
}

TEST_F(Jni, TextOutsideTheBasicPlaneSurvivesBothWays)
{
    plugin->Call("callNativeMethod", {"Echo", Wide, "reply-1"});
    java.Poll();
    ASSERT_EQ(game->calls.size(), 2U);
    // The nine units are two for the face, one space, four for the accented word, one space and
    // one for the CJK character.
    EXPECT_EQ(game->calls[0].arguments[1], "Echo(4)|" + Wide + "(9)|reply-1(7)") << "Java counts the face as two units";
    EXPECT_EQ(game->calls[1].arguments, (std::vector<engine::JavaString>{"reply-1", Wide, std::nullopt}));
}

TEST_F(Jni, ACallFromAnotherJavaThreadArrivesOnTheMainThread)
{
    plugin->Call("callNativeMethod", {"Test.FromAnotherThread", "{}", std::nullopt});
    java.Poll();
    ASSERT_EQ(game->calls.size(), 2U);
    EXPECT_EQ(game->calls[1].arguments[0], "Test.Threaded");
    EXPECT_EQ(game->calls[1].thread, std::this_thread::get_id());
}

TEST_F(Jni, AMissingClassOrMethodIsAnError)
{
    EXPECT_THROW((void)java.Create("com.example.NoSuchPlugin"), engine::JavaError);
    EXPECT_THROW(plugin->Call("noSuchMethod", {"x"}), engine::JavaError);
    // A call after the two failures must still get through, which shows that no failed lookup
    // leaves the bridge unusable.
    plugin->Call("callNativeMethod", {"Still", "works", std::nullopt});
    java.Poll();
    EXPECT_EQ(game->calls.size(), 1U);
}

TEST_F(Jni, TheGamesTransportRunsOverIt)
{
    support::RecordingLog log;
    bridge::Logger logger{log.Console()};
    bridge::NativeApi transport(java, logger, log.log);
    std::vector<bridge::InvokeGameMethodEventArgs> received;
    auto subscription =
        transport.OnInvokeGameMethod([&](const bridge::InvokeGameMethodEventArgs& call) { received.push_back(call); });
    transport.Setup();
    transport.CallNativeMethod("Ads.ShowBanner", std::nullopt, "0b1c");
    java.Poll();
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].EncodedData, "Ads.ShowBanner(14)|<null>|0b1c(4)");
    EXPECT_EQ(received[1].GameMethod, "0b1c");
    EXPECT_EQ(received[1].EncodedData, "") << "null data reaches the core as empty text";
    EXPECT_EQ(received[1].NativeCallbackMethod, "");
    EXPECT_TRUE(log.Errors().empty());
}

TEST(JavaText, ConvertsEveryPlaneAndReplacesBrokenBytes)
{
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(Wide)), Wide);
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
    // The literal is split because a following "b" would be read as another hex digit of the
    // escape. 0xFF becomes one replacement character, and the invalid pair C0 AF becomes two, one
    // for each byte.
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b\xC0\xAF"),
              std::u16string(u"a\xFFFD"
                             u"b\xFFFD\xFFFD"));
    // A high surrogate with no partner has no UTF-8 form, so it becomes U+FFFD, the bytes EF BF
    // BD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(u"x") + char16_t(0xD800)), "x\xEF\xBF\xBD");
}

} // namespace platform::jni::test
