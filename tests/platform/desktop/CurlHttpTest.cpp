/*
 * Runs the curl client against real sockets on the loopback interface. A small HTTP server answers
 * from its own thread, while SendAndWait polls the client on the test thread until the completion
 * callback has run. Other tests use a closed port, a socket that never replies and a client
 * destroyed with a request still out, to see how each failure is reported. Each request is
 * expected to complete exactly once, whatever its outcome.
 */
#include "platform/desktop/CurlHttp.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform::desktop
{
namespace
{

/// A backend on loopback that answers from another thread.
class LoopbackServer
{
public:
    // The routes are registered before the listening thread starts, so the two threads do not
    // touch them at once. Binding happens first as well, so the port is known here and connections
    // have somewhere to go. The wait at the end makes sure the loop is running before a test sends
    // a request or the destructor asks it to stop.
    LoopbackServer()
    {
        _server.set_tcp_nodelay(true);
        _server.Get("/v1/level-config", [](const httplib::Request& request, httplib::Response& response) {
            // Echoes the query value and one X-Order value, so the test can read from the body
            // what went over the wire.
            response.set_content(request.get_param_value("cursor") + "|" + request.get_header_value("X-Order"),
                                 "application/json");
        });
        _server.Post("/v1/levels/completed", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body + "|" + request.get_header_value("Content-Type"), "application/json");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(R"({"error": "no such thing"})", "application/json");
        });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "application/json");
        });
        _server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            // A chunked reply carries no Content-Length, so the client can learn its size only by
            // counting what arrives. The 64 pieces of 64 bytes make 4096, the same size as /big.
            response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 64; ++i)
                    sink.write(std::string(64, 'x').data(), 64);
                sink.done();
                return true;
            });
        });
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer()
    {
        // The loop has to be stopped first, as join waits until listen_after_bind returns.
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    int port = 0;

private:
    httplib::Server _server;
    std::thread _thread;
};

engine::HttpRequest Request(std::string method, std::string url,
                            std::vector<std::pair<std::string, std::string>> headers = {}, std::string body = {})
{
    return {std::move(method), std::move(url), std::move(headers), std::move(body)};
}

/// Polls as the frame loop does until the request has completed.
engine::HttpResponse SendAndWait(CurlHttp& http, engine::HttpRequest request)
{
    std::optional<engine::HttpResponse> answer;
    int completions = 0;
    // The callback writes to locals of this function, and it is counted as well as stored so that
    // a repeated completion shows.
    http.Send(std::move(request), [&](engine::HttpResponse response) {
        answer = std::move(response);
        ++completions;
    });
    // The deadline turns a request that never completes into a failed check on the count instead
    // of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < deadline)
    {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more poll after the answer gives a second completion the chance to show up as a count of
    // 2.
    http.Poll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(http.Pending(), 0);
    // Without an answer the caller gets a default response, so its own expectations can still run.
    return answer.value_or(engine::HttpResponse{});
}

TEST(CurlHttp, GetsWithHeadersInOrderAndLaterOnesWinning)
{
    LoopbackServer server;
    CurlHttp http;
    // The same header is given twice with different values; the "2" after the bar in the reply
    // shows that the later one is used.
    const auto response = SendAndWait(
        http, Request("GET", server.Url("/v1/level-config?cursor=2020-01-01"), {{"X-Order", "1"}, {"X-Order", "2"}}));
    EXPECT_EQ(response.result, engine::HttpResult::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "2020-01-01|2");
}

TEST(CurlHttp, PostsARawJsonBody)
{
    LoopbackServer server;
    CurlHttp http;
    const auto response = SendAndWait(http, Request("POST", server.Url("/v1/levels/completed"),
                                                    {{"Content-Type", "application/json"}}, R"({"id":"x"})"));
    EXPECT_EQ(response.result, engine::HttpResult::Success);
    EXPECT_EQ(response.body, R"({"id":"x"}|application/json)");
}

TEST(CurlHttp, AnErrorStatusIsAProtocolErrorWithItsBody)
{
    LoopbackServer server;
    CurlHttp http;
    const auto response = SendAndWait(http, Request("GET", server.Url("/missing")));
    // The request did reach the server, so the status and body are kept beside the error text; a
    // 404 is not treated as a lost connection.
    EXPECT_EQ(response.result, engine::HttpResult::ProtocolError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, R"({"error": "no such thing"})");
    EXPECT_FALSE(response.error.empty());
}

TEST(CurlHttp, AReplyPastTheLimitEndsWithoutItsBody)
{
    LoopbackServer server;
    // Both replies are 4096 bytes against a limit of 1024. One states its length up front and the
    // other does not, so the limit has to hold in either case, and nothing of the partial body may
    // be handed on.
    CurlHttp http(std::nullopt, 1024);
    for (const auto* path : {"/big", "/big-chunked"})
    {
        SCOPED_TRACE(path);
        const auto response = SendAndWait(http, Request("GET", server.Url(path)));
        EXPECT_EQ(response.result, engine::HttpResult::DataProcessingError);
        EXPECT_EQ(response.body, "");
        EXPECT_EQ(response.error, "the reply is larger than 1024 bytes");
    }
    // The same client must still serve a reply within the limit. No X-Order header is sent, so
    // nothing follows the bar.
    EXPECT_EQ(SendAndWait(http, Request("GET", server.Url("/v1/level-config?cursor=c"))).body, "c|");
}

TEST(CurlHttp, NoServerIsAConnectionError)
{
    int port = 0;
    {
        LoopbackServer server; // a port that was just free and is closed again
        port = server.port;
    }
    CurlHttp http;
    const auto response = SendAndWait(http, Request("GET", "http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_EQ(response.result, engine::HttpResult::ConnectionError);
    // Text that is no URL is also reported through the callback, so callers need no separate path
    // for it.
    const auto refused = SendAndWait(http, Request("GET", "not a url at all"));
    EXPECT_EQ(refused.result, engine::HttpResult::ConnectionError);
}

/// A port whose connections the kernel accepts and nobody ever answers.
class SilentServer
{
public:
    // Accept is never called: the kernel completes the handshake for connections waiting in the
    // backlog, so a client connects and sends but gets no byte back. The zeroed address leaves the
    // port at 0, which lets the kernel choose a free one, and getsockname then reads it back in
    // network byte order.
    SilentServer() : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        EXPECT_EQ(bind(_socket, raw, length), 0);
        EXPECT_EQ(listen(_socket, 4), 0);
        EXPECT_EQ(getsockname(_socket, raw, &length), 0);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(_socket); }
    // A copy would close the same descriptor a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port = 0;

private:
    int _socket;
};

TEST(CurlHttp, AServerThatFallsSilentEndsAsAConnectionError)
{
    SilentServer server;
    // The one second given here must run out well within the ten seconds that SendAndWait allows.
    CurlHttp http(std::nullopt, CurlHttp::DefaultMaxResponseBytes, std::chrono::seconds(1));
    const auto response = SendAndWait(http, Request("GET", "http://127.0.0.1:" + std::to_string(server.port) + "/"));
    EXPECT_EQ(response.result, engine::HttpResult::ConnectionError);
    EXPECT_FALSE(response.error.empty());
}

TEST(CurlHttp, RequestsStillOutCompleteAtShutdown)
{
    // The counter lives outside the block because the callback may run while the client is being
    // destroyed. Nothing polls here, so the completion cannot depend on a later frame.
    int completions = 0;
    {
        CurlHttp http;
        http.Send(Request("GET", "http://127.0.0.1:9/"), [&](engine::HttpResponse response) {
            EXPECT_EQ(response.result, engine::HttpResult::ConnectionError);
            ++completions;
        });
    }
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace platform::desktop
