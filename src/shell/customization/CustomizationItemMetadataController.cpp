/*
 * Keeps one shared metadata object per key: a first request reads the file on a worker, later ones
 * get the cached object, and a subscription saves it when it is updated.
 */
#include "shell/customization/CustomizationItemMetadataController.h"

#include "engine/async/Tasks.h"
#include "engine/core/Log.h"
#include "foundation/io/BinaryReader.h"
#include "foundation/io/LoadingBinary.h"

namespace shell
{

namespace
{
const std::filesystem::path ItemsFolder = std::filesystem::path("Customization") / "ItemsData";
}

CustomizationItemMetadataController::CustomizationItemMetadataController(engine::Tasks& tasks,
                                                                         foundation::LoadingBinary& files,
                                                                         engine::Log& log)
    : _tasks(tasks), _files(files), _log(log)
{
}

std::filesystem::path CustomizationItemMetadataController::PathOf(const std::string& key)
{
    // The path carries no content type, so keys must also differ between groups, or two items
    // would share a file.
    return ItemsFolder / (key + ".data");
}

engine::Task<std::shared_ptr<CustomizationItemMetadata>> CustomizationItemMetadataController::LoadItemDataAsync(
    std::string key, CustomizationItemMetadata defaultItemMetadata)
{
    if (const auto found = _cache.find(key); found != _cache.end())
        co_return found->second.metadata;
    _files.CreateDirectoryLogged(ItemsFolder, _log);
    // The worker gets its own copy of the path and does not touch the cache.
    auto stored = co_await _tasks.RunOnWorker([&files = _files, path = PathOf(key)] {
        std::optional<CustomizationItemMetadata> read;
        files.LoadBinary(path, [&read](foundation::BinaryReader& reader) {
            // emplace is needed because the metadata's copy assignment is deleted.
            if (auto loaded = CustomizationItemMetadata::Load(reader))
                read.emplace(*loaded);
        });
        return read;
    });
    auto metadata = std::make_shared<CustomizationItemMetadata>(stored ? *stored : defaultItemMetadata);
    auto& cached = _cache[key];
    cached.metadata = metadata;
    // Subscribing after the flag is set keeps loading from writing. The raw pointer avoids a
    // cycle, as the metadata owns the event that holds this handler; the cache entry keeps the
    // object alive.
    cached.saving = metadata->OnUpdated.Subscribe([this, key, raw = metadata.get()] { Save(key, *raw); });
    co_return metadata;
}

void CustomizationItemMetadataController::Save(const std::string& key, const CustomizationItemMetadata& metadata)
{
    if (!_files.SaveBinary(PathOf(key), metadata))
        _log.Warning("The customization item {} could not be saved", key);
}

} // namespace shell
