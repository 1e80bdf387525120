#pragma once

#include "shell/customization/CustomizationItemMetadata.h"

#include <memory>
#include <string>

namespace shell
{

class ICustomizationContent;

struct CustomizationItemConfig
{
    bool isOpenedByDefault = false; // acquired without a video
};

struct CustomizationItemData
{
    std::string previewSprite; // the picture of the item in the customization window
};

struct CustomizationItemInfo
{
    std::string key;
    CustomizationItemConfig config;
    CustomizationItemData data;
};

/// One item of a group: what is configured of it, what is stored of it, and, while it is selected, its
/// loaded content.
struct CustomizationItem
{
    std::shared_ptr<CustomizationItemMetadata> metadata = std::make_shared<CustomizationItemMetadata>();
    CustomizationItemInfo info;
    std::shared_ptr<const ICustomizationContent> content;
};

} // namespace shell
