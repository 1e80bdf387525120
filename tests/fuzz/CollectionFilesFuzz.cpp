// Arbitrary bytes as each of the deal supply's played-deal files: loaded as their collections (or as the
// default), written again and read back unchanged; then the deal supply itself starts over all three and
// hands out its deals.

#include "foundation/collections/HashQueue.h"
#include "foundation/collections/HashSetAdd.h"
#include "foundation/collections/ListAdd.h"
#include "foundation/io/FileBinaryCollection.h"
#include "game/deals/LevelConfig.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace
{

constexpr std::string_view Files[] = {"played-random-deals", "played-winning-deals", "saved-predefined-deals"};

/// A configuration that says little, so that the deal supply leans on what its files hold.
class FixedConfiguration final : public game::ILevelConfigSource
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double) override
    {
        game::LevelConfiguration configuration;
        configuration.rangeStart = 0;
        configuration.rangeEnd = 40;
        configuration.solvableDealIds = {3, 5, 8};
        configuration.solvableDealInterval = 2;
        co_return configuration;
    }
};

struct Storage
{
    explicit Storage(std::span<const std::uint8_t> bytes)
    {
        for (const auto name : Files)
            files.files[std::filesystem::path(foundation::FileValue<int>::VALUES_FOLDER_NAME) / name] = {bytes.begin(),
                                                                                                         bytes.end()};
    }

    support::RecordingLogSink sink;
    engine::Log log{sink};
    support::MemoryFiles files;
    foundation::LoadingBinary binary{files};
};

/// The items in the order they are written; a hash set's order is its own, so those are sorted.
template <typename Collection>
auto ItemsOf(const Collection& collection)
{
    std::vector items(std::begin(collection), std::end(collection));
    if constexpr (requires { typename Collection::key_type; })
        std::ranges::sort(items);
    return items;
}

/// Loads the file as the collection, saves it and loads the saved one: the same items must come back.
template <typename File>
void RoundTrip(Storage& storage, std::string_view key)
{
    File loaded(storage.binary, storage.log, key);
    loaded.Save();
    const File again(storage.binary, storage.log, key);
    if (ItemsOf(loaded.Value()) != ItemsOf(again.Value()))
        std::abort();
}

void HandOutDeals(Storage& storage)
{
    support::MemoryPreferences preferences;
    FixedConfiguration configuration;
    game::LevelConfig supply(preferences, storage.binary, storage.log, configuration, 17);
    auto loading = supply.Initialize();
    if (!loading.IsDone())
        std::abort();
    for (int game = 0; game < 4; ++game)
    {
        if (supply.GetNextPredefinedDeal())
            supply.UpLastPredefinedDealIndex();
        else if (supply.CheckWinningFlag())
            (void)supply.GetNextWinningDeal();
        else
            (void)supply.GetRandomDeal();
        supply.IncrementGameCounter();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using foundation::FileBinaryCollectionInt, foundation::FileBinaryCollectionPredefinedDeal;
    const std::span bytes(data, size);
    Storage dealt(bytes);
    HandOutDeals(dealt);
    Storage storage(bytes);
    RoundTrip<FileBinaryCollectionInt<foundation::HashQueue<std::int32_t>>>(storage, Files[0]);
    RoundTrip<FileBinaryCollectionInt<foundation::HashSetAdd<std::int32_t>>>(storage, Files[1]);
    RoundTrip<FileBinaryCollectionPredefinedDeal<foundation::ListAdd<foundation::PredefinedDeal>>>(storage, Files[2]);
    return 0;
}
