/*
 * Exercises the queues of finished games in NetworkStats, from registering a result to posting,
 * saving and removing it. Win registers a level result, which is posted and also written to the
 * queue's history file; Offline fails the posts, so the records stay queued. Settle lets pending
 * saves finish before a test looks at the files. Restart then replaces the instance over the same
 * fake files, so whatever it holds afterwards was read back from disk. Records leave a queue when
 * a reply lists their ids as valid.
 */
#include "BackendFixture.h"
#include "backend/stats/NetworkStats.h"

namespace backend::test
{

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Appends the value as four bytes, lowest first. The cast to unsigned makes the shift plain bit
// movement for negatives too, so -5 becomes fb ff ff ff.
Bytes& operator<<(Bytes& bytes, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return bytes;
}
// One length byte goes before the characters, so a 36-character id takes 37 bytes and starts with
// 0x24.
Bytes& operator<<(Bytes& bytes, std::string_view text) // every text here is shorter than 128 bytes
{
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}
Bytes Byte(std::uint8_t value)
{
    return {value};
}

const char* const FirstId = "00000001-0000-4000-8000-000000000001";
const char* const SecondId = "00000002-0000-4000-8000-000000000002";
const char* const LevelsFile = "Network/Requests/levels_history.stats";
const char* const DailyFile = "Network/Requests/daily_history.stats";

/// Record ids of their own, apart from the reply names.
class CountingGuids final : public bridge::IGuidSource
{
public:
    // The count goes up before formatting, so the first two ids equal FirstId and SecondId. The
    // source belongs to the fixture and outlives a Restart, so ids go on counting and do not
    // repeat within a test.
    std::string NewGuid() override
    {
        ++_count;
        return fmt::format("{:08x}-0000-4000-8000-{:012x}", _count, _count);
    }

private:
    unsigned _count = 0;
};

} // namespace

class ResultUpload : public BackendFixture
{
protected:
    ResultUpload() { stats->Initialize(); }

    // Dispose comes first because it writes a save that is still waiting; the new instance must
    // find that file complete. The history loads asynchronously, so Settle runs until the callback
    // has set the flag, and queue counts mean nothing before that.
    void Restart()
    {
        stats->Dispose();
        stats = std::make_unique<NetworkStats>(Services());
        stats->Initialize();
        bool loaded = false;
        stats->LoadingAppRequestControllersHistory([&] { loaded = true; });
        Settle([&] { return loaded; });
    }
    NetworkStats::Services Services() { return {facade.Network(), loading, loop, loop, guids, log.log}; }

    void Win(std::int32_t seed) { stats->RegisterLevelsEvent(seed, 95, loop.LocalNow(), true); }
    // Loops until no request is left rather than answering once, so a request sent in response to
    // a failure is failed as well.
    void Offline()
    {
        while (!http.sent.empty())
            http.Answer(engine::HttpResult::ConnectionError, 0, "");
    }

    // Members are initialized in declaration order, and the initializer of stats calls Services,
    // which uses guids and loading. Both must stay above it.
    CountingGuids guids;
    foundation::LoadingBinary loading{files};
    std::unique_ptr<NetworkStats> stats = std::make_unique<NetworkStats>(Services());
};

TEST_F(ResultUpload, AGameFinishedOfflineIsUploadedAfterARestartAndThenRemoved)
{
    Win(1234);
    Offline();
    Settle();
    // The layout is a version byte, a 32-bit count, then the record: a 0 byte, id, seed, seconds,
    // local time and the completed flag. Here that is 1 + 4 + 1 + 37 + 4 + 4 + 20 + 1 = 72 bytes.
    Bytes expected = Byte(0);
    expected << 1;
    expected.push_back(0);
    expected << FirstId << 1234 << 95 << "2026-03-28T10:00:00";
    expected.push_back(1);
    EXPECT_EQ(files.Bytes(LevelsFile), expected);
    EXPECT_EQ(files.Bytes(DailyFile), std::nullopt) << "no file before a queue's first record";

    Restart();
    // A restarted instance posts on its first check; the wait of an hour holds only within one
    // instance.
    stats->CheckAllControllersForSend();
    ASSERT_EQ(http.sent.size(), 1U);
    EXPECT_EQ(http.sent[0].request.url, "https://stats.example.test/v1/levels/completed");
    EXPECT_EQ(http.sent[0].request.body,
              std::string(R"({"completions":[{"objectId":")") + FirstId +
                  R"(","dealId":1234,"time":95,"completedAt":"2026-03-28T10:00:00","isCompleted":true}]})");
    http.Succeed(std::string(R"({"data":{"validationErrors":[],"validObjects":[")") + FirstId + R"("]},"error":null})");
    Settle();
    EXPECT_FALSE(stats->Levels().NeedToBeSend());
    EXPECT_EQ(files.Bytes(LevelsFile), (Bytes{0, 0, 0, 0, 0})) << "version and a count of 0";

    Restart();
    EXPECT_FALSE(stats->Levels().NeedToBeSend());
}

TEST_F(ResultUpload, TheDailyFileCarriesTheDayAfterTheFlag)
{
    stats->RegisterDailyEvent(20260328, 61, loop.LocalNow(), false, "-1", "2026-03-28");
    Offline();
    Settle();
    // Same layout as a level record up to the flag, which is 0 for an unfinished game, followed by
    // the two texts that only daily records have.
    Bytes expected = Byte(0);
    expected << 1;
    expected.push_back(0);
    expected << FirstId << 20260328 << 61 << "2026-03-28T10:00:00";
    expected.push_back(0);
    expected << "-1"
             << "2026-03-28";
    EXPECT_EQ(files.Bytes(DailyFile), expected);
    Restart();
    stats->CheckAllControllersForSend();
    ASSERT_EQ(http.sent.size(), 1U);
    EXPECT_EQ(http.sent[0].request.url, "https://stats.example.test/v1/dailies/completed");
    EXPECT_NE(http.sent[0].request.body.find(R"("isCompleted":false,"configId":"-1","date":"2026-03-28"}]})"),
              std::string::npos);
}

TEST_F(ResultUpload, OnlyAcceptedRecordsLeaveTheQueue)
{
    Win(1);
    Offline();
    Win(2); // sends both
    ASSERT_EQ(http.sent.size(), 1U);
    // The first post failed, so both records went out together. The reply accepts the second and
    // names an id that is not queued, which must be ignored; the first record stays.
    http.Succeed(std::string(R"({"data":{"validObjects":[")") + SecondId + R"(","unknown"]}})");
    Settle();
    ASSERT_EQ(stats->Levels().History().Count(), 1U);
    EXPECT_EQ(stats->Levels().History().Items()[0].objectId, FirstId);

    // None of these replies lists valid ids, so none may remove a record or block the queue. The
    // one record left plus Win(3) gives the count of 2 below.
    for (const auto* reply : {R"({"error":{}})", R"({"data":{}})", "<html></html>", ""})
    {
        stats->Levels().SendRequest([] {});
        http.Succeed(reply);
    }
    Win(3); // later saves still work
    Offline();
    Settle();
    EXPECT_EQ(stats->Levels().History().Count(), 2U);
    Restart();
    EXPECT_EQ(stats->Levels().History().Count(), 2U);
}

TEST_F(ResultUpload, ARecordThatCannotBeWrittenAsJsonStaysQueuedAndNothingIsPosted)
{
    stats->RegisterDailyEvent(20260328, 61, loop.LocalNow(), true, "\xFF", "2026-03-28"); // not UTF-8
    Settle();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(http.sent.empty()) << http.sent.front().request.body;
    EXPECT_EQ(log.Errors().size(), 1U) << log.All();
    Restart();
    EXPECT_EQ(stats->Daily().History().Count(), 1U);
}

TEST_F(ResultUpload, ChangesInOneFrameWriteOnceNowAndOnceMoreWithTheLatest)
{
    const int before = files.Writes();
    // The first change starts a write at once. The second and third come while it is pending and
    // share one later write, which gives two writes for three records.
    Win(1);
    Win(2);
    Win(3);
    Offline();
    Settle();
    EXPECT_EQ(files.Writes() - before, 2);
    Restart();
    EXPECT_EQ(stats->Levels().History().Count(), 3U);
}

TEST_F(ResultUpload, ASaveThatEndsStartsTheWaitingOneSoNoneIsEverStuck)
{
    // One write ends while a second waits; a third change comes before the second has run.
    Win(1);
    Win(2);
    Offline();
    Settle([&] { return files.Writes() >= 1; });
    Win(3);
    Offline();
    Settle();
    // One frame between changes, instead of a full Settle, lets each new change meet the previous
    // save at whatever stage it has reached.
    for (int seed = 4; seed <= 6; ++seed)
    {
        Win(seed);
        Offline();
        loop.RunFrame();
    }
    Settle();
    Restart();
    EXPECT_EQ(stats->Levels().History().Count(), 6U);
}

TEST_F(ResultUpload, ASaveStillWaitingAtQuitIsWritten)
{
    Win(1);
    Win(2); // waits behind the first write
    Offline();
    stats->Dispose(); // quitting: no further frame runs
    NetworkStats fresh(Services());
    fresh.Initialize();
    bool loaded = false;
    fresh.LoadingAppRequestControllersHistory([&] { loaded = true; });
    Settle([&] { return loaded; });
    EXPECT_EQ(fresh.Levels().History().Count(), 2U);
}

TEST_F(ResultUpload, DamagedFilesKeepWhatWasReadBeforeTheDamage)
{
    Win(1);
    Win(2);
    Offline();
    Settle();
    // A record ends with its time text and a flag byte, so cutting three bytes removes the last
    // flag and two characters of the time. The last record is then incomplete, and the one before
    // it is kept.
    auto whole = *files.Bytes(LevelsFile);
    files.Put(LevelsFile, std::string(whole.begin(), whole.end() - 3));
    Restart();
    EXPECT_EQ(stats->Levels().History().Count(), 1U);

    // A valid version byte followed by a count of -5: the count must be rejected before it is used
    // as a size, which leaves the history without a table.
    Bytes negative = Byte(0);
    negative << -5;
    files.Put(LevelsFile, std::string(negative.begin(), negative.end()));
    files.Put(DailyFile, "\x00\xff\xff\xff\x7f garbage");
    Restart();
    EXPECT_FALSE(stats->Levels().History().HasTable());
    EXPECT_FALSE(stats->Daily().NeedToBeSend());
}

TEST_F(ResultUpload, AQueueIsCheckedAtStartOnlyWhenItHoldsRecords)
{
    stats->CheckAllControllersForSend();
    EXPECT_TRUE(http.sent.empty());
    Win(1);
    Offline();
    stats->CheckAllControllersForSend(); // sent less than an hour ago
    EXPECT_TRUE(http.sent.empty());
    // 3601 seconds is one second past the hour, so the record is due again.
    loop.RunFrame(3601);
    stats->CheckAllControllersForSend();
    EXPECT_EQ(http.sent.size(), 1U);
}

} // namespace backend::test
