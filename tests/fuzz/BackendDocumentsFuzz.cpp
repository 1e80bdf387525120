// Arbitrary bytes as the backend's documents, the level configuration and the daily list, wherever they
// come from: the backend's reply (also with an error status), the reply cached from an earlier run, and
// the default shipped with the game. Each load must end, with a document or with none.

#include "backend/BackendFixture.h"
#include "backend/levelconfig/DailyConfigNetworkController.h"
#include "backend/levelconfig/LevelConfigNetworkController.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

using namespace backend;

class Documents final : public test::BackendFixture
{
public:
    void TestBody() override {}

    /// Everything the loaders may read holds `text`; the network answers it, fails, then answers it as an
    /// error.
    void Load(const std::string& text)
    {
        files.Put(std::filesystem::path(ResourcesFolder) / "DefaultData/LevelConfig.json", text);
        files.Put(levelConfig.CachePath(), text);
        files.Put(daily.CachePath(), text);
        for (const auto answer : {engine::HttpResult::Success, engine::HttpResult::ConnectionError})
            for (const int status : {200, 500})
                LoadBoth(answer, status, text);
    }

private:
    static constexpr const char* ResourcesFolder = "/game/Resources";

    void LoadBoth(engine::HttpResult answer, int status, const std::string& text)
    {
        int done = 0;
        levelConfig.LoadDataPreferNew(4, [&done](auto) { ++done; });
        Reply(answer, status, text);
        daily.LoadDataPreferNew(4, [&done](auto) { ++done; });
        Reply(answer, status, text);
        if (!loop.RunUntil([&] { return done == 2 && loop.JobsOut() == 0; }))
            std::abort(); // a load that never ends
    }

    void Reply(engine::HttpResult answer, int status, const std::string& text)
    {
        if (!loop.RunUntil([this] { return http.Pending() > 0; }, 1))
            return; // no request went out
        http.Answer(answer, status, text);
    }

    AppResources resources{files, ResourcesFolder};
    LevelConfigGetController levelConfigGet{facade.Network(), loop};
    LevelConfigNetworkController levelConfig{levelConfigGet, files, loop, log.log, resources};
    DailyRequestGetController dailyGet{facade.Network(), loop};
    DailyConfigNetworkController daily{dailyGet, files, loop, log.log};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Documents documents;
    documents.Load(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
