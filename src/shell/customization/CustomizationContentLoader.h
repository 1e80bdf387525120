#pragma once

#include "engine/async/Task.h"
#include "shell/customization/ContentLoaders.h"

#include <memory>

namespace shell
{

struct CustomizationItem;

/// Loads an item's content when it is selected and releases it when it is deselected.
class CustomizationContentLoader
{
public:
    CustomizationContentLoader(std::unique_ptr<ILoader<ContentPointer>> loader,
                               std::unique_ptr<IValidator<ContentPointer>> validator, ContentAssetService& assets);

    /// True when the item has its content, loaded now or before; false leaves it without.
    engine::Task<bool> LoadAndSetContent(CustomizationItem& item);
    void UnloadItem(CustomizationItem& item);

private:
    std::unique_ptr<ILoader<ContentPointer>> _loader;
    std::unique_ptr<IValidator<ContentPointer>> _validator;
    ContentAssetService& _assets;
};

} // namespace shell
