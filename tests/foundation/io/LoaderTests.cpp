/*
 * Checks that loading and saving degrade to an empty result, a fallback value or the previous data
 * when something goes wrong, instead of throwing. The web cases run without a network: the loader
 * under test sends into a scripted client, which holds each completion until the test answers it,
 * so a result can be inspected both before and after the reply. The disk cases go through an
 * in-memory file layer that can be told to fail. The resource cases record every load and unload,
 * so caching shows up in the recorded calls and not only in the returned values.
 */
#include "foundation/io/LoadingFile.h"
#include "foundation/io/LoadingRequest.h"
#include "foundation/io/ResourceLoader.h"
#include "foundation/io/Serializer.h"
#include "support/FaultyFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace foundation
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

/// An HTTP client that answers when the test says so.
class ScriptedHttp : public engine::IHttp
{
public:
    void Send(engine::HttpRequest request, Completion completion) override
    {
        requests.push_back(request);
        _pending.push_back(std::move(completion));
    }
    void Poll() override {}
    [[nodiscard]] int Pending() const override { return static_cast<int>(_pending.size()); }

    // Replies to the oldest waiting request, so several requests are answered in the order they
    // were sent. At least one must be waiting, because front() on an empty vector is undefined.
    void Answer(engine::HttpResult result, int status, std::string body)
    {
        // The completion is moved out and erased before it runs, so one that sends another request
        // changes the list only after this entry is gone.
        auto completion = std::move(_pending.front());
        _pending.erase(_pending.begin());
        completion({result, status, std::move(body), {}});
    }

    // Entries stay here after they are answered, so an empty list proves that nothing was ever
    // sent.
    std::vector<engine::HttpRequest> requests;

private:
    std::vector<Completion> _pending;
};

TEST(LoadingRequest, AnEmptyAddressCompletesAtOnceWithoutARequest)
{
    ScriptedHttp http;
    LoadingRequest loading(http);
    auto text = loading.LoadFileStringAsync("");
    ASSERT_TRUE(text.IsDone());
    EXPECT_EQ(text.Result(), std::nullopt);
    bool calledBack = false;
    // The flag turns true only if the callback runs before LoadWebRequest returns and receives
    // null, so one check covers both.
    loading.LoadWebRequest("", [&](const engine::HttpResponse* response) { calledBack = response == nullptr; });
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(http.requests.empty());
}

TEST(LoadingRequest, GivesTheBodyOfASuccessAndNothingForAnErrorPage)
{
    ScriptedHttp http;
    LoadingRequest loading(http);
    auto page = loading.LoadFileStringAsync("https://example.test/dailies.json");
    EXPECT_FALSE(page.IsDone());
    ASSERT_EQ(http.requests.size(), 1U);
    EXPECT_EQ(http.requests[0].method, "GET");
    http.Answer(engine::HttpResult::Success, 200, "{\"a\":1}");
    ASSERT_TRUE(page.IsDone());
    EXPECT_EQ(page.Result(), "{\"a\":1}");

    auto missing = loading.LoadFileBytesAsync("https://example.test/missing");
    // The error page carries a body on purpose: the loader must drop it, not pass the HTML on as
    // file content.
    http.Answer(engine::HttpResult::ProtocolError, 404, "<html>Not Found</html>");
    EXPECT_EQ(missing.Result(), std::nullopt);
    auto offline = loading.LoadFileBytesAsync("https://example.test/offline");
    http.Answer(engine::HttpResult::ConnectionError, 0, "");
    EXPECT_EQ(offline.Result(), std::nullopt);

    int status = 0;
    loading.LoadWebRequest("https://example.test/raw",
                           [&](const engine::HttpResponse* response) { status = response->status; });
    http.Answer(engine::HttpResult::ProtocolError, 500, "oops");
    EXPECT_EQ(status, 500); // the raw form hands over whatever came
}

TEST(LoadingFile, ReadsAbsolutePathsAndGivesNothingForMissingFiles)
{
    support::FaultyFiles files;
    files.Put("/data/notes.txt", {'o', 'k'});
    const LoadingFile loading(files);
    EXPECT_EQ(loading.LoadFileString("/data/notes.txt"), "ok");
    EXPECT_EQ(loading.LoadFileString("/data/none.txt"), std::nullopt);
    EXPECT_EQ(loading.LoadFileBytes(""), std::nullopt);
}

struct Progress
{
    static constexpr std::string_view TypeTag = "Progress";
    int month = 0;
    std::vector<int> days;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Progress, month, days)
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Has the same fields as Progress, so the two documents differ only in TypeTag. A reader that
// looked at the fields alone would accept one for the other.
struct Trophy
{
    static constexpr std::string_view TypeTag = "Trophy";
    int month = 0;
    std::vector<int> days;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Trophy, month, days)
};

TEST(Serializer, WritesATaggedBinaryDocumentAndReadsOnlyItsOwnType)
{
    const Progress progress{3, {1, 2, 28}};
    std::stringstream stream;
    Serializer::Serialize(stream, progress);
    stream.seekg(5); // reading starts from the beginning whatever the position
    EXPECT_EQ(Serializer::Deserialize<Progress>(stream), progress);
    EXPECT_EQ(Serializer::Deserialize<Trophy>(stream), std::nullopt); // same shape, other type

    const auto bytes = Serializer::Encode(progress);
    EXPECT_EQ(nlohmann::json::from_cbor(bytes)["type"], "Progress");
    // Tries every proper prefix, from no bytes up to one byte short of the whole. The full length
    // is left out because it would decode.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(Serializer::Decode<Progress>(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut))),
                  std::nullopt);
}

TEST(Serializer, FilesFallBackToTheDefaultAndAFailedWriteKeepsTheOldOne)
{
    support::FaultyFiles files;
    Serializer serializer(files);
    const Progress fallback{0, {}};
    EXPECT_EQ(serializer.Deserialize("/data/p.bin", fallback), fallback);
    ASSERT_TRUE(serializer.Serialize("/data/p.bin", Progress{4, {9}}));
    // With the failure armed, the write of month 5 must report false and leave month 4 readable
    // under the same path.
    files.FailOperation(1);
    EXPECT_FALSE(serializer.Serialize("/data/p.bin", Progress{5, {}}));
    EXPECT_EQ(serializer.Deserialize("/data/p.bin", fallback), (Progress{4, {9}}));
    ASSERT_TRUE(serializer.Serialize("/data/p.bin", Trophy{4, {9}}));
    EXPECT_EQ(serializer.Deserialize("/data/p.bin", fallback), fallback); // the file never picks the type
    // These bytes are not a document the serializer wrote, so unreadable content ends in the
    // fallback just like a missing file or a foreign type.
    files.Put("/data/p.bin", {1, 2, 3});
    EXPECT_EQ(serializer.Deserialize("/data/p.bin", fallback), fallback);
}

class CountingResources : public IResources<std::string>
{
public:
    std::shared_ptr<std::string> Load(const std::string& path) override
    {
        // Recorded before the outcome is known, so failed loads count as well.
        loads.push_back(path);
        return path.ends_with("none") ? nullptr : std::make_shared<std::string>(path);
    }
    void Unload(const std::shared_ptr<std::string>& resource) override { unloads.push_back(*resource); }
    std::vector<std::string> loads;
    std::vector<std::string> unloads;
};

TEST(ResourceLoader, LoadsAKeyOnceAndGivesTheOldOneBackForANewKey)
{
    CountingResources resources;
    // The path is the folder, a slash and the key's name: 2 becomes "Content/CardBack/2", and a
    // negative key ends in "none", which the fake answers with null.
    ResourceLoader<std::string, int> loader(resources, "Content/CardBack",
                                            [](const int& key) { return key < 0 ? "none" : std::to_string(key); });
    EXPECT_EQ(*loader.Load(1), "Content/CardBack/1");
    EXPECT_EQ(*loader.Load(1), "Content/CardBack/1");
    EXPECT_EQ(resources.loads.size(), 1U);
    EXPECT_EQ(*loader.Load(-1), "Content/CardBack/1"); // no such resource: the cached one stays
    EXPECT_TRUE(resources.unloads.empty());
    // Key 1 is still the cached one after the failed -1, so it is what gets unloaded once 2 has
    // taken its place.
    EXPECT_EQ(*loader.Load(2), "Content/CardBack/2");
    EXPECT_EQ(resources.unloads, std::vector<std::string>{"Content/CardBack/1"});
}

} // namespace
} // namespace foundation
