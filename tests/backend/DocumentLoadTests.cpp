/*
 * Follows the level configuration and the daily list from request to result, with the network
 * answered by hand. A load sends its request, takes a good reply or falls back to the cache, and
 * for the level configuration then to the shipped default. The result comes through a callback
 * after file work on the worker, so the tests answer first and then settle. What the cache holds
 * afterwards is checked along with the result.
 */
#include "BackendFixture.h"
#include "backend/levelconfig/DailyConfigNetworkController.h"
#include "backend/levelconfig/LevelConfigNetworkController.h"
#include "backend/stats/ResultPostControllers.h"

#include <fstream>

namespace backend::test
{

namespace
{

// The documents differ in the end of their range, which shows where a result came from: 100 is the
// network, 1 the cache and 20 the default.
const std::string ValidConfig =
    R"({"data":{"predefinedDeals":[{"deal":"1h,13s","dealId":7}],"range":{"start":1,"end":100},"solvableDealIds":[5,9],"solvableDealInterval":3},"error":null})";
const std::string CachedConfig =
    R"({"data":{"predefinedDeals":[],"range":{"start":0,"end":1},"solvableDealIds":[],"solvableDealInterval":0},"error":null})";
const std::string DefaultConfig =
    R"({"data":{"predefinedDeals":[],"range":{"start":10,"end":20},"solvableDealIds":[1],"solvableDealInterval":5}})";
// The default as it is written to the cache: the same data, with the null error that storing adds.
const std::string DefaultConfigCached =
    R"({"data":{"predefinedDeals":[],"range":{"start":10,"end":20},"solvableDealIds":[1],"solvableDealInterval":5},"error":null})";

} // namespace

// Answer and Fail are public because the cases below call them through a DocumentLoad&, and a test
// body, being in a derived class, may not reach protected members that way.
class DocumentLoad : public BackendFixture
{
public:
    DocumentLoad() { PutDefault(DefaultConfig); }
    void PutDefault(std::string_view text) { files.Put(DefaultPath, text); }
    void Answer(const std::string& body) { http.Succeed(body); }
    void Fail() { http.Answer(engine::HttpResult::ConnectionError, 0, ""); }

protected:
    std::optional<LevelConfigResponse> LoadConfig(const std::function<void()>& network, float timeout = 4)
    {
        // The outer optional tells whether the callback has come, the inner one whether it brought
        // a document.
        std::optional<std::optional<LevelConfigResponse>> result;
        levelConfig.LoadDataPreferNew(timeout, [&](auto loaded) { result = loaded; });
        // Must come after the load, which sends the request that is answered here, and before the
        // wait, which ends when the callback has come.
        network();
        Settle([&] { return result.has_value(); });
        return result.value_or(std::nullopt);
    }
    static constexpr const char* DefaultPath = "/game/Resources/DefaultData/LevelConfig.json";
    AppResources resources{files, "/game/Resources"};
    // The controllers take the members above them, so this order of declaration matters.
    LevelConfigGetController levelConfigGet{facade.Network(), loop};
    LevelConfigNetworkController levelConfig{levelConfigGet, files, loop, log.log, resources};
    DailyRequestGetController dailyGet{facade.Network(), loop};
    DailyConfigNetworkController daily{dailyGet, files, loop, log.log};
};

TEST_F(DocumentLoad, TheLevelConfigurationFallsBackFromNetworkToCacheToDefault)
{
    struct Case
    {
        const char* what;
        std::optional<std::string> cache;
        std::function<void(DocumentLoad&)> network;
        std::optional<std::int32_t> rangeEnd;
        std::string cacheAfter;
    };
    // Three kinds of outcome: a good reply gives 100 and replaces the cache, a refused or failed
    // one gives the cached 1 and leaves the cache alone, and without a usable cache the default
    // gives 20 and is stored. In the last case the cache is JSON cut short and the reply is not
    // JSON, so both are passed over.
    const std::vector<Case> cases = {
        {"first run offline", std::nullopt, [](auto& t) { t.Fail(); }, 20, DefaultConfigCached},
        {"a fresh reply replaces the cache", CachedConfig, [](auto& t) { t.Answer(ValidConfig); }, 100, ValidConfig},
        {"offline with a cache", CachedConfig, [](auto& t) { t.Fail(); }, 1, CachedConfig},
        {"an empty range is refused", CachedConfig,
         [](auto& t) {
             t.Answer(R"({"data":{"predefinedDeals":[],"range":{"start":5,"end":5},"solvableDealIds":[]}})");
         },
         1, CachedConfig},
        {"no range is refused", CachedConfig,
         [](auto& t) { t.Answer(R"({"data":{"predefinedDeals":[],"solvableDealIds":[]}})"); }, 1, CachedConfig},
        {"an error reply is refused", CachedConfig,
         [](auto& t) { t.Answer(R"({"error":{"code":"x","message":"y"}})"); }, 1, CachedConfig},
        {"a broken cache counts as none", "{\"data\":{\"range\":", [](auto& t) { t.Answer("<html>"); }, 20,
         DefaultConfigCached},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A case leaves a cache behind, which would otherwise serve as the fallback of the next.
        files.Remove("v1/level-config.cache");
        if (c.cache)
            files.Put("v1/level-config.cache", *c.cache);
        const auto config = LoadConfig([&] { c.network(*this); });
        // Ends the test before an empty result would be dereferenced below.
        ASSERT_EQ(config.has_value(), c.rangeEnd.has_value());
        EXPECT_EQ(config->data->range.end, c.rangeEnd);
        EXPECT_EQ(files.Text("v1/level-config.cache"), c.cacheAfter);
    }
    // One answer per load was enough: nothing was sent twice or left open.
    EXPECT_EQ(http.sent.size(), 0U);
}

TEST_F(DocumentLoad, WithoutAnyDocumentTheResultIsNothing)
{
    // First a default that cannot be read, then none at all. In both cases nothing may be written
    // to the cache.
    PutDefault("not json");
    EXPECT_FALSE(LoadConfig([&] { Fail(); }));
    files.Remove(DefaultPath);
    EXPECT_FALSE(LoadConfig([&] { Fail(); }));
    EXPECT_EQ(files.Text("v1/level-config.cache"), "<none>");
}

TEST_F(DocumentLoad, ASlowBackendLosesToTheTimeOutInFrameTime)
{
    files.Put("v1/level-config.cache", CachedConfig);
    std::optional<std::optional<LevelConfigResponse>> result;
    levelConfig.LoadDataPreferNew(4, [&](auto loaded) { result = loaded; });
    // Frames of 3.9 and 0.2 seconds add up to 4.1, just past the limit of 4. The time is that of
    // the frames, so the test need not wait for real.
    loop.RunFrame(3.9);
    EXPECT_FALSE(result);
    loop.RunFrame(0.2);
    Settle([&] { return result.has_value(); });
    EXPECT_EQ((*result)->data->range.end, 1);
    Answer(ValidConfig); // too late: changes nothing
    // Gives the worker the chance to write the late reply, without which the check below would
    // prove little.
    Settle();
    EXPECT_EQ(files.Text("v1/level-config.cache"), CachedConfig);
}

TEST_F(DocumentLoad, AFailureBeforeTheTimeOutAnswersAtOnceAndNoTimeOutWaitsForever)
{
    std::vector<bool> results;
    levelConfigGet.SendRequest(4, [&](auto reply) { results.push_back(reply.has_value()); });
    Fail();
    // No frame has run since the failure, so the callback came from within the answer itself.
    EXPECT_EQ(results, std::vector<bool>{false});
    // A time-out of 0 means none: after 1000 seconds the request is still open and takes its
    // reply.
    levelConfigGet.SendRequest(0, [&](auto reply) { results.push_back(reply.has_value()); });
    loop.RunFrame(1000);
    EXPECT_EQ(results.size(), 1U);
    Answer(ValidConfig);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(DocumentLoad, TheDailyListHasNoDefaultAndAcceptsAnEmptyList)
{
    std::vector<std::optional<DailyChallengeResponse>> results;
    const auto load = [&](const std::string& body) {
        daily.LoadDataPreferNew(4, [&](auto loaded) { results.push_back(loaded); });
        Answer(body);
        // Waits for a first result, so the list must be empty before each call. Hence the clear
        // between the two loads.
        Settle([&] { return !results.empty(); });
    };
    // Null data is refused and, with no cache and no default, gives nothing. A list that is
    // present but empty counts as a document and is stored.
    load(R"({"data":null})");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_FALSE(results[0]);
    results.clear();
    load(R"({"data":{"dailies":[]}})");
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(files.Text("v1/dailies.cache"), R"({"data":{"dailies":[]},"error":null})");
    EXPECT_EQ(http.sent.size(), 0U);
}

TEST_F(DocumentLoad, TheRequestsAskForWhatTheBackendServes)
{
    levelConfigGet.SendRequest(4, [](auto) {});
    dailyGet.SendRequest(4, [](auto) {});
    ASSERT_EQ(http.sent.size(), 2U);
    EXPECT_EQ(http.sent[0].request.url, "https://api.example.test/v1/level-config");
    EXPECT_EQ(http.sent[1].request.url,
              "https://api.example.test/v1/dailies?cursor=2020-01-01&limit=9999&direction=up");
    LevelsRequestController upload{facade.Network()};
    // An upload started without anything to send throws.
    EXPECT_THROW(upload.SendRequest([](const ObjectsResponse&) {}), std::logic_error);
    // Answers the two requests from the start of the test, which are still open.
    Fail();
    Fail();
}

TEST(DailyList, ReadsAsTextForTheLog)
{
    DailyChallengeData data{std::vector<DailyChallengeDaily>{{"a1", "2026-03-01", 9}, {"-1", "2026-03-02", 20260302}}};
    // The date is written before the id, the reverse of their order in the data.
    EXPECT_EQ(data.ToString(), "2026-03-01|a1|9, 2026-03-02|-1|20260302");
}

} // namespace backend::test

namespace backend::test
{

TEST_F(DocumentLoad, TheShippedDefaultIsAValidConfiguration)
{
    std::ifstream file(QUORENDIL_ASSETS "/Resources/DefaultData/LevelConfig.json");
    ASSERT_TRUE(file) << "the asset build makes it";
    // Replaces the default from the constructor. With no cache and a failed request, the result
    // can come from nowhere else.
    PutDefault(std::string(std::istreambuf_iterator<char>(file), {}));
    const auto config = LoadConfig([&] { Fail(); });
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->data->solvableDealIds->empty());
    // At INT32_MAX, adding one for the exclusive bound would overflow.
    EXPECT_LT(config->data->range.end, INT32_MAX) << "the draw's exclusive bound is the end plus one";
}

} // namespace backend::test
