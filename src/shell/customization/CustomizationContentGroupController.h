#pragma once

#include "engine/async/Task.h"
#include "shell/customization/ContentType.h"
#include "shell/customization/CustomizationContentLoader.h"
#include "shell/customization/CustomizationItem.h"
#include "shell/customization/CustomizationItemMetadataController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Log;
class Tasks;
} // namespace engine

namespace foundation
{
class LoadingBinary;
}

namespace backend
{
class AppResources;
}

namespace shell
{

/// What a group is built from besides its resources.
struct GroupServices
{
    engine::Tasks& tasks;
    engine::Log& log;
    foundation::LoadingBinary& files;
    const backend::AppResources& resources;
    ContentAssetService& assets;
};

/// One content type's items, in configuration order, with their stored flags and the loader of their content.
/// The items come from the configuration resource "Customization/Configs/<type>" and the preview data
/// "Customization/Content/<type>"; an item without data is left out.
class CustomizationContentGroupController
{
public:
    static constexpr const char* CONFIGS_FOLDER = "Customization/Configs";
    static constexpr const char* CONTENT_PATH_FORMAT = "Customization/Content/{0}";

    /// `configKey`: which of the type's configs to use; the first one when none has that key.
    static std::unique_ptr<CustomizationContentGroupController> Create(ContentType type, const GroupServices& services,
                                                                       const std::string& configKey = {});

    CustomizationContentGroupController(ContentType type, std::vector<CustomizationItemInfo> items,
                                        const GroupServices& services);

    [[nodiscard]] ContentType contentType() const { return _contentType; }
    [[nodiscard]] const std::vector<std::unique_ptr<CustomizationItem>>& Items() const { return _items; }
    [[nodiscard]] CustomizationContentLoader& ContentLoader() { return _contentLoader; }

    /// Reads every item's file, one after the other.
    engine::Task<> InitializeAsync();

private:
    ContentType _contentType;
    std::vector<std::unique_ptr<CustomizationItem>> _items;
    CustomizationContentLoader _contentLoader;
    CustomizationItemMetadataController _itemMetadataController;
};

} // namespace shell
