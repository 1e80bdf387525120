/*
 * Checks how the loader turns one backend reply into either the list of daily deals or no value
 * and a logged error. Each load is started, answered by hand once its request is out, and then run
 * until the task is done.
 */
#include "backend/BackendFixture.h"
#include "shell/daily/DailyChallengeDataLoader.h"

namespace shell
{
namespace
{

class DailyChallengeDataLoaderTest : public backend::test::BackendFixture
{
protected:
    /// The loader's answer to one reply of the backend, with the address it asked.
    std::optional<backend::DailyChallengeData> Load(const std::function<void()>& reply)
    {
        auto task = loader.Execute();
        // The request has to be there before it is answered, and front() on an empty list would be
        // undefined.
        Settle([&] { return !http.sent.empty(); });
        asked = http.sent.front().request.url;
        reply();
        Settle([&] { return task.IsDone(); });
        // Read only after the wait above, when the task has its result.
        return task.Result();
    }

    DailyChallengeDataLoader loader{facade.Network(), log.log, 3};
    std::string asked;
};

TEST_F(DailyChallengeDataLoaderTest, ADataReplyYieldsItsListInOrder)
{
    const auto data = Load([&] {
        http.Succeed(R"({"data":{"dailies":[{"id":"b","date":"2026-03-02","dealId":22},)"
                     R"({"id":"a","date":"2026-03-01","dealId":11}]},"error":null})");
    });
    EXPECT_EQ(asked, "https://api.example.test/v1/dailies?cursor=2020-01-01&limit=9999&direction=up");
    // With no data the empty default makes the comparison fail instead of reading an empty
    // optional. The reply lists 2 March before 1 March, and that order is kept, not sorted.
    EXPECT_EQ(data.value_or(backend::DailyChallengeData{}).ToString(), "2026-03-02|b|22, 2026-03-01|a|11");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(DailyChallengeDataLoaderTest, AnErrorOrAnEmptyReplyYieldsNothingAndSaysWhy)
{
    struct Case
    {
        const char* what;
        std::function<void(support::HandAnsweredHttp&)> reply;
        std::string logged;
    };
    const std::vector<Case> cases = {
        // an error wins over data that came with it
        {"an error",
         [](auto& http) { http.Succeed(R"({"data":{"dailies":[]},"error":{"code":"E7","message":"down"}})"); },
         "error loading agme configs: (E7) down"},
        {"neither", [](auto& http) { http.Succeed(R"({"data":null})"); }, "empty response"},
        {"not JSON", [](auto& http) { http.Succeed("<html>"); }, "empty response"},
        {"no connection", [](auto& http) { http.Answer(engine::HttpResult::ConnectionError, 0, ""); },
         "empty response"},
        {"a server error", [](auto& http) { http.Answer(engine::HttpResult::ProtocolError, 503, "{}"); },
         "empty response"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Load([&] { c.reply(http); }));
        // The log gathers the errors of all the cases in this test, so the last one is compared.
        const auto errors = log.Errors();
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back(), c.logged);
    }
}

} // namespace
} // namespace shell
