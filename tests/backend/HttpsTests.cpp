// The backend client over real HTTPS: a server on loopback with a certificate made for this test,
// reached as api.localhost and stats.localhost through libcurl, with certificate validation on.

#include "BackendFixture.h"
#include "backend/levelconfig/LevelConfigNetworkController.h"
#include "backend/stats/NetworkStats.h"
#include "bridge/services/Facade.h"
#include "platform/desktop/CurlHttp.h"
#include "support/FakeNativeApi.h"
#include "support/ManualScheduler.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>

namespace backend::test
{

namespace
{

// Its range ends at 9, and the default that Game puts in place ends at 5, so the end tells the two
// apart.
const std::string ValidConfig =
    R"({"data":{"predefinedDeals":[],"range":{"start":1,"end":9},"solvableDealIds":[3],"solvableDealInterval":2},"error":null})";

/// A certificate for the two backend hosts, and one for a host the game never asks for.
struct Certificates
{
    // Keeps a reference, so the folder must outlive this object.
    explicit Certificates(const support::TempFolder& folder) : folder(folder)
    {
        // Game hands the client the "good" certificate. The "wrong" one is neither that
        // certificate nor made out to a host the client asks for, so the connection must fail.
        Make("good", "subjectAltName=DNS:api.localhost,DNS:stats.localhost");
        Make("wrong", "subjectAltName=DNS:elsewhere.example");
    }
    void Make(const std::string& name, const std::string& names) const
    {
        // Makes a self-signed certificate valid for one day, with a key that has no passphrase, so
        // that openssl asks nothing. The two files are named after the first argument, as Pem and
        // Key expect.
        const auto command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=" + name + " -addext '" +
                             names + "' -keyout '" + (folder / (name + ".key")).string() + "' -out '" +
                             (folder / (name + ".pem")).string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("openssl could not make a certificate");
    }
    [[nodiscard]] std::string Pem(const std::string& name) const { return (folder / (name + ".pem")).string(); }
    [[nodiscard]] std::string Key(const std::string& name) const { return (folder / (name + ".key")).string(); }

    const support::TempFolder& folder;
};

/// The backend on loopback, answering from its own thread as `mode` says.
class Backend
{
public:
    Backend(const Certificates& certificates, const std::string& name)
        : _server(certificates.Pem(name).c_str(), certificates.Key(name).c_str())
    {
        _server.set_tcp_nodelay(true);
        _server.Get("/v1/level-config", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response, ValidConfig);
        });
        _server.Post("/v1/levels/completed", [this](const httplib::Request& request, httplib::Response& response) {
            const auto body = nlohmann::json::parse(request.body, nullptr, false);
            auto ids = nlohmann::json::array();
            // Returns the id of each uploaded record as valid, which the client takes as
            // acceptance: a completion with objectId "a" gives {"data":{"validObjects":["a"]}}.
            for (const auto& record : body.value("completions", nlohmann::json::array()))
                ids.push_back(record.value("objectId", ""));
            Answer(request, response, nlohmann::json{{"data", {{"validObjects", ids}}}}.dump());
        });
        // The system picks a free port, so that several servers can run side by side. It is known
        // before the thread starts.
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The constructor returns once the server is running, so a test can send its first request
        // right away.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Backend()
    {
        // Must come before the stop: a stalled handler sleeps until it sees this, and the join
        // would wait for it.
        release = true;
        _server.stop();
        _thread.join();
    }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    enum class Mode
    {
        Serve,
        Fail500,
        Html,
        // Holds the reply back until the server is destroyed or the mode changes.
        Stall,
    };
    // Atomic, as are the fields below, because the test's thread and the server's threads both use
    // them.
    std::atomic<Mode> mode = Mode::Serve;
    std::atomic<bool> release = false;
    std::atomic<int> requests = 0;
    std::atomic<bool> sawHeaders = false;
    int port = 0;

private:
    void Answer(const httplib::Request& request, httplib::Response& response, const std::string& json)
    {
        ++requests;
        // Tells about the latest request, not about all of them.
        sawHeaders = request.get_header_value("Authorization") == "Bearer k3y" &&
                     request.get_header_value("Content-Type") == "application/json";
        while (mode == Mode::Stall && !release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The body sent with the 500 is still the valid document, so the client has to go by the
        // status to refuse it.
        if (mode == Mode::Fail500)
            response.status = 500;
        if (mode == Mode::Html)
            return response.set_content("<html><body>maintenance</body></html>", "text/html");
        response.set_content(json, "application/json");
    }

    httplib::SSLServer _server;
    std::thread _thread;
};

/// A port on loopback that takes each connection and drops it at once.
class Resetter
{
public:
    Resetter()
    {
        // Port 0 lets the system choose, and getsockname then tells which port it was. The socket
        // listens before the thread starts, so an early connection waits in the queue instead of
        // being refused.
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_socket, 8);
        socklen_t length = sizeof address;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        _thread = std::thread([this] {
            while (true)
            {
                // Fails once the destructor has shut the socket down, which is how the thread
                // ends.
                const int client = ::accept(_socket, nullptr, nullptr);
                if (client < 0)
                    return;
                ::close(client);
            }
        });
    }
    ~Resetter()
    {
        ::shutdown(_socket, SHUT_RDWR);
        ::close(_socket);
        // Comes after the shutdown, without which the thread would still be waiting in accept.
        _thread.join();
    }
    Resetter(const Resetter&) = delete;
    Resetter& operator=(const Resetter&) = delete;

    int port = 0;

private:
    int _socket = -1;
    std::thread _thread;
};

} // namespace

/// A port on loopback where nothing listens.
int RefusedPort()
{
    // Binds to a port chosen by the system, notes its number and closes the socket without
    // listening, so that a connection to it is refused at once.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// The files, the loop and the log belong to the test and not to a Game. A second Game in one test
// therefore finds what the first one stored, as after a restart.
class Https : public ::testing::Test
{
protected:
    /// One run of the game's backend side, over libcurl.
    struct Game
    {
        // The members are built in the order of their declaration: the HTTP client before the
        // facade that uses it, and the facade before the controllers that take its network. The
        // factory stores the native side through this, so a Game must stay where it was built.
        Game(Https& test, int port)
            : http(test.certificates.Pem("good")),
              facade({test.logger, test.log.log, test.loop, test.loop, test.loop, http,
                      [this] {
                          auto api = std::make_unique<support::FakeNativeApi>();
                          native = api.get();
                          return api;
                      }}),
              levelConfigGet(facade.Network(), test.loop),
              resources(test.files, "/game/Resources"),
              levelConfig(levelConfigGet, test.files, test.loop, test.log.log, resources),
              stats({facade.Network(), test.loading, test.loop, test.loop, test.loop, test.log.log})
        {
            // The fallback when neither the network nor the cache gives a configuration, known by
            // its range end of 5.
            test.files.Put("/game/Resources/DefaultData/LevelConfig.json",
                           R"({"data":{"predefinedDeals":[],"range":{"start":0,"end":5},"solvableDealIds":[]}})");
            facade.App().Launch({});
            // The hosts are put in front of this domain, which gives api.localhost with the
            // server's port, a name that the good certificate covers.
            native->autoReplies["Network.GetBaseDomain"] =
                R"({"baseDomain":"localhost:)" + std::to_string(port) + "\"}";
            native->autoReplies["Network.GetCommonHeaders"] = R"({"commonHeaders":{"Authorization":"Bearer k3y"}})";
            stats.Initialize();
        }

        platform::desktop::CurlHttp http;
        support::FakeNativeApi* native = nullptr;
        bridge::Facade facade;
        LevelConfigGetController levelConfigGet;
        AppResources resources;
        LevelConfigNetworkController levelConfig;
        NetworkStats stats;
    };

    template <typename Predicate>
    bool Run(Game& game, Predicate done, double limit = 30)
    {
        // Besides the caller's condition, the worker must be idle, so that files are complete when
        // this returns true.
        return loop.RunUntil([&] { return done() && loop.JobsOut() == 0; }, limit,
                             [&] {
                                 // Replies come in real time from other threads, so the client has
                                 // to be polled, and the short sleep gives the server time to
                                 // work.
                                 game.http.Poll();
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             });
    }

    std::optional<LevelConfigResponse> LoadConfig(Game& game)
    {
        // The outer optional is filled when the callback comes. An empty inner one means that no
        // configuration was found.
        std::optional<std::optional<LevelConfigResponse>> result;
        game.levelConfig.LoadDataPreferNew(4, [&](auto loaded) { result = loaded; });
        EXPECT_TRUE(Run(game, [&] { return result.has_value(); }));
        return result.value_or(std::nullopt);
    }

    void Win(Game& game) { game.stats.RegisterLevelsEvent(42, 120, loop.LocalNow(), true); }

    // Reads the stored history into the stats. It has to run before a test asks a restarted game
    // what is still to be sent.
    bool Loaded(Game& game)
    {
        bool loaded = false;
        game.stats.LoadingAppRequestControllersHistory([&] { loaded = true; });
        return Run(game, [&] { return loaded; });
    }

    support::TempFolder folder;
    // Needs the folder, which is declared first and so is also removed last.
    Certificates certificates{folder};
    support::RecordingLog log;
    LockedFiles files;
    support::ManualScheduler loop;
    bridge::Logger logger{log.Console()};
    foundation::LoadingBinary loading{files};
};

TEST_F(Https, TheBackendServesTheConfigurationAndAcceptsResults)
{
    Backend backend(certificates, "good");
    Game game(*this, backend.port);
    const auto config = LoadConfig(game);
    ASSERT_TRUE(config);
    // 9 is the end in the server's document. The default would give 5.
    EXPECT_EQ(config->data->range.end, 9);
    EXPECT_TRUE(backend.sawHeaders);
    EXPECT_EQ(files.Text("v1/level-config.cache"), ValidConfig);

    Win(game);
    // The record stops waiting once the server has named its id as valid.
    EXPECT_TRUE(Run(game, [&] { return !game.stats.Levels().NeedToBeSend(); }));
    // The history file is still there after the upload, with no trace of the record in it.
    EXPECT_EQ(files.Bytes("Network/Requests/levels_history.stats"), (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
    // The key from the authorization header must not show up in the log.
    EXPECT_FALSE(log.Contains("k3y"));
}

TEST_F(Https, AResultRegisteredOfflineIsUploadedAfterARestartAndRemoved)
{
    {
        // The block ends this game before the next one starts on the same files.
        Game offline(*this, RefusedPort());
        Win(offline);
        // Waits until the refused upload is over, so that the record is seen to outlast a real
        // failure.
        EXPECT_TRUE(Run(offline, [&] { return offline.http.Pending() == 0; }));
        offline.stats.Dispose();
        EXPECT_TRUE(offline.stats.Levels().NeedToBeSend());
    }
    Backend backend(certificates, "good");
    Game game(*this, backend.port);
    ASSERT_TRUE(Loaded(game));
    // Loading alone has sent nothing that was accepted: the record is back and still waiting.
    ASSERT_TRUE(game.stats.Levels().NeedToBeSend());
    game.stats.CheckAllControllersForSend();
    EXPECT_TRUE(Run(game, [&] { return !game.stats.Levels().NeedToBeSend(); }));
    // The configuration is not loaded in this test, so the one request is the upload.
    EXPECT_EQ(backend.requests, 1);
    game.stats.Dispose();
    // A third start over the same files shows that the removal reached the disk and not just the
    // memory of the second game.
    Game later(*this, backend.port);
    ASSERT_TRUE(Loaded(later));
    EXPECT_FALSE(later.stats.Levels().NeedToBeSend());
}

TEST_F(Https, BadServersGiveTheFallbackAndLoseNoRecord)
{
    Backend failing(certificates, "good");
    Backend impostor(certificates, "wrong");
    Resetter resetter;
    // The first three setups do nothing, as their fault lies in the port they connect to. The last
    // three share one server and change its mode.
    const std::vector<std::pair<const char*, std::function<void()>>> setups = {
        {"refused", [] {}},
        {"reset", [] {}},
        {"wrong certificate", [] {}},
        {"500", [&] { failing.mode = Backend::Mode::Fail500; }},
        {"HTML", [&] { failing.mode = Backend::Mode::Html; }},
        {"stalled", [&] { failing.mode = Backend::Mode::Stall; }},
    };
    const std::map<std::string, int> ports = {
        {"refused", RefusedPort()}, {"reset", resetter.port}, {"wrong certificate", impostor.port}};
    for (const auto& [what, setup] : setups)
    {
        SCOPED_TRACE(what);
        // An earlier round may have stored the default as the cache. Without this, later rounds
        // would read that and not fall back the whole way.
        files.Remove("v1/level-config.cache");
        setup();
        Game game(*this, ports.contains(what) ? ports.at(what) : failing.port);
        ASSERT_TRUE(Loaded(game));
        // In the stalled round no reply comes, and the time-out of 4 seconds in LoadConfig brings
        // on the fallback.
        const auto config = LoadConfig(game);
        ASSERT_TRUE(config) << "the shipped default";
        EXPECT_EQ(config->data->range.end, 5);
        Win(game);
        // The condition holds from the start, so this just gives the worker time to finish. The
        // result is ignored, because the upload is not expected to succeed.
        Run(
            game, [] { return true; }, 1);
        game.stats.Dispose(); // quitting waits for no server
    }
    Game last(*this, RefusedPort());
    ASSERT_TRUE(Loaded(last));
    // One win was registered in each of the six rounds, and each round began by loading the
    // earlier ones, so all six records must still be there.
    EXPECT_EQ(last.stats.Levels().History().Count(), setups.size());
}

} // namespace backend::test
