/*
 * Checks how the desktop settings are read from JSON text. Parse returns either a filled
 * DesktopConfig or an error text, so each test first settles which of the two it holds. The file
 * name passed in serves to begin the error message.
 */
#include "platform/desktop/DesktopConfig.h"

#include <gtest/gtest.h>

namespace platform::desktop
{
namespace
{

TEST(DesktopConfig, ReadsEveryKey)
{
    const auto parsed = DesktopConfig::Parse(R"({"baseDomain": "example.localhost",
        "commonHeaders": {"X-Game": "q"}, "caFile": "ca.pem", "remoteConfig": {"b": 1, "a": true},
        "interstitial": "shown", "rewarded": "none", "bannerHeight": 150, "rateUs": true,
        "consentRequired": true, "helpCenterUrl": "h", "eulaUrl": "e", "privacyUrl": "p"})",
                                             "config.json");
    // The message reads the error text out of the variant; it is evaluated only when the assertion
    // fails, which is when the variant holds that text.
    ASSERT_TRUE(std::holds_alternative<DesktopConfig>(parsed)) << std::get<std::string>(parsed);
    const auto& config = std::get<DesktopConfig>(parsed);
    EXPECT_EQ(config.baseDomain, "example.localhost");
    EXPECT_EQ(config.commonHeaders.at("X-Game"), "q");
    // The file lists "b" before "a", so an object that sorts its keys would begin with "a" here.
    EXPECT_EQ(config.remoteConfig.begin().key(), "b"); // the order of the file is kept
    EXPECT_EQ(config.interstitial, "shown");
    EXPECT_EQ(config.rewarded, "none");
    EXPECT_EQ(config.bannerHeight, 150);
    EXPECT_TRUE(config.rateUs && config.consentRequired);
    EXPECT_EQ(config.privacyUrl, "p");
}

TEST(DesktopConfig, DefaultsWhenEmpty)
{
    // std::get throws if Parse returned an error, so an empty object being refused would also fail
    // the test.
    const auto config = std::get<DesktopConfig>(DesktopConfig::Parse("{}", "config.json"));
    EXPECT_FALSE(config.baseDomain);
    EXPECT_EQ(config.interstitial, "none");
    EXPECT_EQ(config.rewarded, "granted");
    EXPECT_EQ(config.bannerHeight, 0);
}

TEST(DesktopConfig, NamesTheFileAndTheKeyThatIsWrong)
{
    // "[1]" is valid JSON but still refused, as the top level must be an object. The number 1 does
    // not pass for true, and the last case shows that key names are case-sensitive and that a
    // misspelt key is reported instead of ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "c.json: not a JSON object"},
        {"[1]", "c.json: not a JSON object"},
        {R"({"baseDomain": 3})", "c.json: key \"baseDomain\" must be a string"},
        {R"({"bannerHeight": "50"})", "c.json: key \"bannerHeight\" must be a whole number of pixels, 0 or more"},
        {R"({"bannerHeight": -1})", "c.json: key \"bannerHeight\" must be a whole number of pixels, 0 or more"},
        {R"({"rateUs": 1})", "c.json: key \"rateUs\" must be true or false"},
        {R"({"commonHeaders": {"a": 1}})", "c.json: key \"commonHeaders\" must be an object of strings"},
        {R"({"interstitial": "sometimes"})", "c.json: key \"interstitial\" must be one of \"none\", \"shown\""},
        {R"({"remoteConfig": []})", "c.json: key \"remoteConfig\" must be an object"},
        {R"({"basedomain": "x"})", "c.json: unknown key \"basedomain\""},
    };
    for (const auto& [text, error] : cases)
    {
        const auto parsed = DesktopConfig::Parse(text, "c.json");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_EQ(std::get<std::string>(parsed), error);
    }
}

} // namespace
} // namespace platform::desktop
