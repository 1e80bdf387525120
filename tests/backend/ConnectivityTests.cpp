/*
 * Checks the connection watcher and the download helper without a real network. The first test
 * changes the reachability by hand and runs frames of chosen length, so that time passes as the
 * test says. The others copy the shipped WebSettings.json from the disk into the files in memory,
 * build a WebRequest over them and look at its settings, its headers and the files it stores.
 */
#include "BackendFixture.h"
#include "backend/requests/InternetConnection.h"
#include "backend/requests/WebRequest.h"

#include <fstream>

namespace backend::test
{

namespace
{
// Reports whatever the test last put into now, which it changes between frames.
class SettableReachability final : public engine::IReachability
{
public:
    [[nodiscard]] engine::Reachability Current() const override { return now; }
    engine::Reachability now = engine::Reachability::ViaLocalNetwork;
};
} // namespace

TEST(Connectivity, FollowsTheNetworkOnceASecond)
{
    support::ManualScheduler loop;
    SettableReachability reachability;
    InternetConnection connection(reachability, loop);
    std::vector<bool> changes;
    // Subscribed before Initialize, so that no change is missed.
    auto subscription = connection.OnConnectionChange.Subscribe([&](bool has) { changes.push_back(has); });
    connection.Initialize();
    EXPECT_TRUE(connection.HasInternet());
    reachability.now = engine::Reachability::ViaCarrierData;
    loop.RunFrame(1.0);
    reachability.now = engine::Reachability::NotReachable;
    // Half a second after the last check the loss is not noticed yet. The next half completes the
    // second.
    loop.RunFrame(0.5);
    EXPECT_TRUE(connection.HasInternet());
    loop.RunFrame(0.5);
    EXPECT_FALSE(connection.HasInternet());
    reachability.now = engine::Reachability::ViaLocalNetwork;
    loop.RunFrame(1.0);
    // The switch from the local network to carrier data is no change, as both count as internet,
    // so the start and the switch together give a single true.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

/// The helper over the settings that the asset build ships.
class DownloadHelper : public BackendFixture
{
protected:
    DownloadHelper()
    {
        std::ifstream file(QUORENDIL_ASSETS "/Resources/WebSettings.json");
        // Stored under the folder that the resources below are given, so the helper finds it
        // there.
        files.Put("/game/Resources/WebSettings.json", std::string(std::istreambuf_iterator<char>(file), {}));
    }
    // Each call builds a new helper, so a change to the resource shows in the next one.
    WebRequest Helper(int width, int height)
    {
        return WebRequest(resources, "https://api.example.test/v1", {width, height, "1.0.0"}, http, files, log.log);
    }
    AppResources resources{files, "/game/Resources"};
};

TEST_F(DownloadHelper, ReadsEverySettingFromTheShippedResource)
{
    const auto settings = Helper(1, 2).Settings();
    std::vector<std::string_view> unset;
    // Goes through the list of fields and collects the names of those without a value, so that a
    // failure says which settings are missing.
    std::apply([&](const auto&... field) { ((settings.*field.member ? void() : unset.push_back(field.name)), ...); },
               RequestSettings::Fields());
    EXPECT_EQ(unset, std::vector<std::string_view>{});
    EXPECT_EQ(settings.ClientAppVersionValue(), "1.0.0");
    EXPECT_EQ(Helper(1, 2).UrlOf(WebRequest::Request::UserInfo), settings.UserInfo.value_or("?"))
        << "other kinds have no base";
    files.Remove("/game/Resources/WebSettings.json");
    EXPECT_FALSE(Helper(1, 2).Settings().Dailies);
    EXPECT_TRUE(log.Contains("the resource WebSettings is missing"));
}

TEST_F(DownloadHelper, TellsPhonesFromTablets)
{
    // The shorter side over the longer decides: 1100/1600 is 0.6875 and still a phone, 1101/1600
    // is just above it and a tablet. The other two are clear cases, 0.5625 and 0.75.
    const std::vector<std::tuple<int, int, std::string>> screens = {
        {1080, 1920, "phone"}, {1536, 2048, "tablet"}, {1100, 1600, "phone"}, {1101, 1600, "tablet"}};
    // The device type is the last header, hence back().
    for (const auto& [width, height, type] : screens)
        EXPECT_EQ(Helper(width, height).BuildRequest(WebRequest::Request::LevelConfig).headers.back().second, type);
    EXPECT_EQ(Helper(1, 2).BuildRequest(WebRequest::Request::Dailies).headers,
              (std::vector<std::pair<std::string, std::string>>{{"X-Device-Platform", "android"},
                                                                {"X-Game-Id", "quorendil"},
                                                                {"X-Client-Version", "1.0.0"},
                                                                {"X-Device-Type", "phone"}}));
}

TEST_F(DownloadHelper, StoresEachReplyWhole)
{
    auto helper = Helper(1080, 1920);
    for (const auto* body : {"first", "second"})
    {
        helper.Awake();
        // An answered request leaves the sent list, so the second round starts with two again.
        ASSERT_EQ(http.sent.size(), 2U);
        EXPECT_EQ(http.sent[0].request.url,
                  "https://api.example.test/v1/dailies?cursor=2020-01-01&limit=9999&direction=up");
        // Answers go to the oldest open request: the dailies first, then the level configuration.
        http.Succeed(std::string("dailies ") + body);
        http.Succeed(std::string("config ") + body);
    }
    EXPECT_EQ(files.Text("Dailies.json"), "dailies second");
    EXPECT_EQ(files.Text("LevelConfig.json"), "config second");
    helper.Awake();
    // The server error goes to the dailies and the lost connection to the level configuration.
    // Neither may overwrite what was stored before.
    http.Answer(engine::HttpResult::ProtocolError, 500, "oops");
    http.Answer(engine::HttpResult::ConnectionError, 0, "");
    EXPECT_EQ(files.Text("LevelConfig.json"), "config second");
    EXPECT_TRUE(log.Contains("dailies?cursor=2020-01-01&limit=9999&direction=up: HTTP Error: "));
}

} // namespace backend::test
