/*
 * Passes state from an item to its tile and clicks from the tile to a callback. The item's
 * metadata must be loaded before construction, which subscribes to it.
 */
#include "shell/customization/CustomizationItemController.h"

#include "engine/resources/Pictures.h"
#include "shell/customization/CustomizationItem.h"
#include "shell/customization/ICustomizationPageView.h"

namespace shell
{

CustomizationItemController::CustomizationItemController(ICustomizationItemView& itemView, CustomizationItem& item)
    : _itemView(itemView), _item(item)
{
    // The callback is looked up at click time, so SetOnClickAction may come later; until then a
    // click does nothing. Both handlers capture this, so the controller must stay at its address.
    _itemView.SetOnClickAction([this] {
        if (_onClick)
            _onClick(*this);
    });
    _metadataUpdated = _item.metadata->OnUpdated.Subscribe([this] { OnUpdatedMetadata(); });
}

bool CustomizationItemController::Selected() const
{
    // The view holds the selection state; no copy is kept here that could disagree.
    return _itemView.Selected();
}

void CustomizationItemController::Initialize(engine::Pictures& pictures)
{
    _itemView.SetPreviewSprite(pictures.Get(_item.info.data.previewSprite));
    // The subscription reports later changes only, so the mark has to be set once from the present
    // flag.
    SetAcquired(_item.metadata->acquired());
}

void CustomizationItemController::SetAcquired(bool acquired)
{
    _itemView.SetActiveRewardMark(!acquired);
}

void CustomizationItemController::SetSelected(bool selected)
{
    _itemView.SetActiveSelection(selected);
}

void CustomizationItemController::SetViewPosition(float x, float y)
{
    _itemView.SetViewPosition(x, y);
}

void CustomizationItemController::SetOnClickAction(std::function<void(CustomizationItemController&)> callback)
{
    _onClick = std::move(callback);
}

void CustomizationItemController::OnUpdatedMetadata()
{
    SetAcquired(_item.metadata->acquired());
}

} // namespace shell
