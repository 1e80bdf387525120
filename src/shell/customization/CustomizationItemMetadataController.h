#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "shell/customization/CustomizationItemMetadata.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine
{
class Log;
class Tasks;
} // namespace engine

namespace foundation
{
class LoadingBinary;
}

namespace shell
{

/// The item files of one group, "Customization/ItemsData/<key>.data": read on a worker the first time a key
/// is asked for, and written on the main thread whenever an item's flag changes.
class CustomizationItemMetadataController
{
public:
    CustomizationItemMetadataController(engine::Tasks& tasks, foundation::LoadingBinary& files, engine::Log& log);

    [[nodiscard]] static std::filesystem::path PathOf(const std::string& key);

    /// The stored flag, or a copy of `defaultItemMetadata` when the file is missing or damaged; nothing is
    /// written until the flag changes.
    engine::Task<std::shared_ptr<CustomizationItemMetadata>> LoadItemDataAsync(
        std::string key, CustomizationItemMetadata defaultItemMetadata);

private:
    struct Cached
    {
        std::shared_ptr<CustomizationItemMetadata> metadata;
        engine::Subscription saving;
    };

    void Save(const std::string& key, const CustomizationItemMetadata& metadata);

    engine::Tasks& _tasks;
    foundation::LoadingBinary& _files;
    engine::Log& _log;
    std::map<std::string, Cached, std::less<>> _cache;
};

} // namespace shell
