/*
 * Follows requests through NetworkService, from the caller to the HTTP client and back. A request
 * first needs the base domain and then the common headers, both asked from the native side; only
 * then is it sent, and the test answers it by hand. The decoded reply, or nothing on any failure,
 * reaches the callback. The tests cover how addresses and headers are built, what is remembered
 * between requests and which input stops a request before it is sent.
 */
#include "BridgeFixture.h"

namespace bridge::test
{

namespace
{

// Fields ties each JSON key to a member. The list is optional so that an absent one can be told
// from an empty one.
struct Reply
{
    std::optional<std::vector<std::string>> validObjects;
    static constexpr auto Fields() { return std::tuple{Field("validObjects", &Reply::validObjects)}; }
};

struct Body
{
    Text name;
    static constexpr auto Fields() { return std::tuple{Field("name", &Body::name)}; }
};

// The domain supplies the host prefix, api or stats, that is put before the base domain.
const Endpoint Dailies{Domain::Api(), "v1/dailies"};
const Endpoint Completed{Domain::Stats(), "v1/levels/completed"};

} // namespace

class Network : public BridgeFixture
{
protected:
    std::vector<std::optional<Reply>> replies;

    void SetUp() override { facade.App().Launch({}); }

    void Get(const NetworkService::Query& query = std::nullopt)
    {
        // Failed requests add an empty entry, so the size of replies counts completed requests,
        // not successful ones.
        facade.Network().Get<Reply>(Dailies, query, [this](std::optional<Reply> reply) { replies.push_back(reply); });
    }
    // The order matters: the headers are asked for only after the domain has been accepted.
    void AnswerPlugin(const std::string& baseDomain, const std::string& headers)
    {
        native->Reply("Network.GetBaseDomain", baseDomain);
        native->Reply("Network.GetCommonHeaders", headers);
    }
};

TEST_F(Network, AddressesQueriesAndHeaders)
{
    Get(TextMap{{"cursor", "2020-01-01"}, {"limit", "9999"}, {"direction", "up"}});
    AnswerPlugin(R"({"baseDomain":"example.test:8443"})",
                 R"({"commonHeaders":{"X-Game":"q","content-type":"application/json; charset=utf-8"}})");
    ASSERT_EQ(http.sent.size(), 1U);
    const auto& request = http.sent[0].request;
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "https://api.example.test:8443/v1/dailies?cursor=2020-01-01&limit=9999&direction=up");
    // Header names match ignoring letter case, so the plugin's content-type sets the value of the
    // one Content-Type entry instead of adding a second.
    EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{
                                   {"Content-Type", "application/json; charset=utf-8"}, {"X-Game", "q"}}));
    EXPECT_TRUE(request.body.empty());

    EXPECT_EQ(NetworkService::BuildUri("b.test", Dailies, std::nullopt), "https://api.b.test/v1/dailies");
    // An absent query adds nothing, while an empty one still leaves the question mark.
    EXPECT_EQ(NetworkService::BuildUri("b.test", Dailies, TextMap{}), "https://api.b.test/v1/dailies?");
    // Form encoding: a space becomes a plus sign, reserved characters are percent-encoded, and ü
    // becomes its two UTF-8 bytes, C3 and BC.
    EXPECT_EQ(NetworkService::BuildQueryString({{"a b", "c&d=e"}, {"ü", "/?#%"}}),
              "?a+b=c%26d%3De&%C3%BC=%2F%3F%23%25");
}

TEST_F(Network, TheBaseDomainIsAskedUntilItIsKnown)
{
    Get();
    Get();
    // Both requests started before an answer came, so each asked for itself.
    EXPECT_EQ(std::ranges::count_if(native->calls, [](const auto& c) { return c.method == "Network.GetBaseDomain"; }),
              2);
    native->Reply("Network.GetBaseDomain", R"({"baseDomain":null})");
    EXPECT_FALSE(facade.Network().BaseDomain()) << "an absent answer is asked again";
    auto domain = facade.Network().GetBaseDomainAsync();
    native->Reply("Network.GetBaseDomain", R"({"baseDomain":"example.test"})");
    ASSERT_TRUE(domain.IsDone());
    EXPECT_EQ(domain.Result(), "example.test");
    EXPECT_EQ(facade.Network().BaseDomain(), "example.test");
    // With the domain known, a request goes straight to the headers and adds exactly one call.
    // Headers are not remembered, so the next use adds another.
    const auto asked = native->calls.size();
    Get();
    EXPECT_EQ(native->calls.back().method, "Network.GetCommonHeaders");
    EXPECT_EQ(native->calls.size(), asked + 1);
    auto headers = facade.Network().GetCommonHeadersAsync();
    EXPECT_EQ(native->calls.size(), asked + 2) << "the headers are asked every time";
    native->Reply("Network.GetCommonHeaders", R"({"commonHeaders":{"X-Key":"k"}})");
    ASSERT_TRUE(headers.IsDone());
    EXPECT_EQ(headers.Result(), (TextMap{{"X-Key", "k"}}));
}

TEST_F(Network, FailuresCompleteWithNothing)
{
    const std::vector<std::pair<engine::HttpResult, std::string>> answers = {
        {engine::HttpResult::ProtocolError, R"({"validObjects":["x"]})"}, // an error's body is not read
        {engine::HttpResult::ConnectionError, ""},
        {engine::HttpResult::DataProcessingError, ""},
        {engine::HttpResult::Success, ""},
        {engine::HttpResult::Success, "<html><body>Bad gateway</body></html>"},
    };
    for (const auto& [result, body] : answers)
    {
        Get();
        AnswerPlugin(R"({"baseDomain":"example.test"})", "{}");
        http.Answer(result, result == engine::HttpResult::ProtocolError ? 500 : 200, body);
    }
    ASSERT_EQ(replies.size(), answers.size());
    EXPECT_TRUE(std::ranges::none_of(replies, [](const auto& reply) { return reply.has_value(); }));
    // Of the five answers only the HTML page is reported as undecodable. An empty body also gives
    // nothing, but without this message.
    EXPECT_EQ(std::ranges::count(log.Lines(engine::LogLevel::Debug),
                                 "[bridge] ERROR: Unable to deserialize response from v1/dailies"),
              1);
}

TEST_F(Network, UnsafeHostsAndHeadersSendNothing)
{
    // The first four fail on the domain: null, a path, a user part and a port above 65535. The
    // last two have a good domain but a line break in a header value, which would end the header
    // early, or a space in a name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"baseDomain":null})", "{}"},
        {R"({"baseDomain":"evil.test/steal?x="})", "{}"},
        {R"({"baseDomain":"user@evil.test"})", "{}"},
        {R"({"baseDomain":"example.test:99999"})", "{}"},
        {R"({"baseDomain":"example.test"})", R"({"commonHeaders":{"X-Key":"v\r\nX-Injected: 1"}})"},
        {R"({"baseDomain":"example.test"})", R"({"commonHeaders":{"Bad Name":"v"}})"},
    };
    for (const auto& [domain, headers] : cases)
    {
        Get();
        native->Reply("Network.GetBaseDomain", domain);
        // Headers are requested only if the domain was accepted, so for the first four cases there
        // is no such call to answer.
        if (native->calls.back().method == "Network.GetCommonHeaders")
            native->Reply("Network.GetCommonHeaders", headers);
    }
    EXPECT_TRUE(http.sent.empty());
    // Refused requests still complete, one callback for each case, so no caller is left waiting.
    ASSERT_EQ(replies.size(), cases.size());
    EXPECT_TRUE(log.Contains("[bridge] ERROR: no base domain"));
    EXPECT_FALSE(log.Contains("X-Injected"));
}

TEST_F(Network, APostCarriesItsBodyAndDecodesTheReply)
{
    std::optional<Reply> reply;
    facade.Network().Post<Body, Reply>(Completed, Body{"ü"}, [&](std::optional<Reply> r) { reply = r; });
    AnswerPlugin(R"({"baseDomain":"example.test"})", "{}");
    ASSERT_EQ(http.sent.size(), 1U);
    EXPECT_EQ(http.sent[0].request.url, "https://stats.example.test/v1/levels/completed");
    EXPECT_EQ(http.sent[0].request.method, "POST");
    // The text goes out as raw UTF-8 bytes rather than as a JSON escape.
    EXPECT_EQ(http.sent[0].request.body, "{\"name\":\"\xC3\xBC\"}");
    http.Succeed(R"({"validObjects":["a","b"]})");
    // Both levels are checked, since either the reply or its list may be absent and the next line
    // dereferences them.
    ASSERT_TRUE(reply && reply->validObjects);
    EXPECT_EQ(*reply->validObjects, (std::vector<std::string>{"a", "b"}));
}

} // namespace bridge::test
