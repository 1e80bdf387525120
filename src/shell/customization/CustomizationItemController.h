#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace engine
{
class Pictures;
}

namespace shell
{

class ICustomizationItemView;
struct CustomizationItem;

/// Ties one item to its tile: the preview, the locked mark (kept up to date with the item's flag) and the
/// selection.
class CustomizationItemController
{
public:
    CustomizationItemController(ICustomizationItemView& itemView, CustomizationItem& item);

    [[nodiscard]] CustomizationItem& Item() const { return _item; }
    [[nodiscard]] bool Selected() const;

    void Initialize(engine::Pictures& pictures);
    void SetAcquired(bool acquired);
    void SetSelected(bool selected);
    void SetViewPosition(float x, float y);
    void SetOnClickAction(std::function<void(CustomizationItemController&)> callback);
    void OnUpdatedMetadata();

private:
    ICustomizationItemView& _itemView;
    CustomizationItem& _item;
    std::function<void(CustomizationItemController&)> _onClick;
    engine::Subscription _metadataUpdated;
};

} // namespace shell
