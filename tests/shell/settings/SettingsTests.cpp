/*
 * Covers three parts of the settings: which page addresses are turned into a URL, how stored
 * switches combine with defaults, and how the footer text is put together. The switch tests share
 * one in-memory preference store between two GameSettings objects, which stands for two runs of
 * the game.
 */
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsInstaller.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <fstream>

namespace shell::testing
{

/// Only https addresses and the pages bundled with the game reach the web view.
TEST(SettingsPages, OnlyHttpsAndBundledPagesAreOpened)
{
    const auto assets = std::filesystem::path(QUORENDIL_ASSETS);
    struct Case
    {
        std::string address;
        bool opened;
    };
    // A matching prefix is not enough in either group. "Pages/../Pictures.json" begins like a
    // bundled page but leads out of the folder, and the https address with a quote and a space is
    // refused despite its scheme. The accepted page has to exist under the assets folder.
    for (const auto& [address, opened] : std::vector<Case>{{"https://example.org/terms", true},
                                                           {"Pages/terms.html", true},
                                                           {"Pages/missing.html", false},
                                                           {"Pages/../Pictures.json", false},
                                                           {"/etc/passwd", false},
                                                           {"file:///etc/passwd", false},
                                                           {"http://example.org", false},
                                                           {"javascript:alert(1)", false},
                                                           {"https://example.org/\" --flag", false},
                                                           {"", false}})
    {
        SCOPED_TRACE(address);
        const auto url = SettingsInstaller::PageAddress(assets, address);
        EXPECT_EQ(url.has_value(), opened);
        // EXPECT_EQ does not stop the test, so `url` is tested before it is dereferenced. Bundled
        // pages come back as absolute file URLs.
        if (url && address.starts_with("Pages/"))
            EXPECT_EQ(*url, "file://" + std::filesystem::absolute(assets / address).string());
    }
}

TEST(Settings, StoredSwitchesWinOverTheRemoteDefaults)
{
    support::MemoryPreferences preferences;
    GameSettings first(preferences, {true, false, true}, {});
    EXPECT_TRUE(first.Music().Value());
    EXPECT_FALSE(first.Sound().Value());
    // Setting a switch is what stores it. Music is only read, so nothing is kept for it and the
    // second object takes its own default, false.
    first.Sound().Set(true);
    GameSettings second(preferences, {false, false, false}, {});
    EXPECT_TRUE(second.Sound().Value());
    EXPECT_FALSE(second.Music().Value()) << "an unstored switch takes the default current when it is made";
}

TEST(Settings, TheFooterCarriesTheFactsAndTheYear)
{
    support::MemoryPreferences preferences;
    // The build is left out and shows as empty, and `{0}` is where the year goes.
    auto app = AppSettings::Parse(R"({"productName": "Game", "version": "2.1", "legalNotice": "(c) {0} Maker"})");
    GameSettings settings(preferences, {}, app);
    EXPECT_EQ(settings.GetFooter(2026), "Game\nVersion: 2.1\nBuild: \nUser ID: -\n(c) 2026 Maker");
    settings.UserID = "abc";
    // The ID set on the other object does not carry over, so "-" appears again. Absent names and
    // versions take defaults, and a notice with an unclosed brace is printed as it stands.
    EXPECT_EQ(GameSettings(preferences, {}, AppSettings::Parse(R"({"legalNotice": "{oops"})")).GetFooter(2026),
              "Quorendil Solitaire\nVersion: 1.0.0\nBuild: \nUser ID: -\n{oops");
    // Text that is not JSON yields the defaults instead of an error.
    EXPECT_EQ(AppSettings::Parse("garbled").productName, "Quorendil Solitaire");
}

} // namespace shell::testing
