/*
 * Fills and clears an item's content, where a non-null pointer marks the item as loaded and makes
 * a second request return at once.
 */
#include "shell/customization/CustomizationContentLoader.h"

#include "shell/customization/ContentAssetService.h"
#include "shell/customization/CustomizationItem.h"

namespace shell
{

CustomizationContentLoader::CustomizationContentLoader(std::unique_ptr<ILoader<ContentPointer>> loader,
                                                       std::unique_ptr<IValidator<ContentPointer>> validator,
                                                       ContentAssetService& assets)
    : _loader(std::move(loader)), _validator(std::move(validator)), _assets(assets)
{
}

engine::Task<bool> CustomizationContentLoader::LoadAndSetContent(CustomizationItem& item)
{
    if (item.content)
        co_return true;
    auto content = co_await _loader->Load(item.info.key);
    // The validator also sees a null result. Content that was loaded but rejected must be given
    // back here, since the item never receives it and UnloadItem could not release it.
    if (!_validator->Validate(content))
    {
        if (content)
            _assets.Release(*content);
        co_return false;
    }
    item.content = std::move(content);
    co_return true;
}

void CustomizationContentLoader::UnloadItem(CustomizationItem& item)
{
    if (!item.content)
        return;
    // Release needs the object, so it comes before the reset.
    _assets.Release(*item.content);
    item.content.reset();
}

} // namespace shell
