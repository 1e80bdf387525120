/*
 * Keeps three forms of one selection in step: the saved keys, the item pointers derived from them
 * and the controllers of the selected tiles. A change starts in TrySelectItem, alters the
 * controller list through Select or DeselectItem, and OnSelectedListChanged then rewrites the keys
 * from that list, saves them and rebuilds the item pointers. InitializePageView has to come before
 * InitializeItems, which uses the view without checking it.
 */
#include "shell/customization/CustomizationPageController.h"

#include "engine/async/Tasks.h"
#include "shell/customization/CustomizationContentGroupController.h"
#include "shell/customization/CustomizationItemsGrid.h"
#include "shell/customization/ICustomizationPageView.h"

#include <algorithm>

namespace shell
{

CustomizationPageController::CustomizationPageController(CustomizationContentGroupController& group,
                                                         foundation::LoadingBinary& files, engine::Log& log,
                                                         std::string defaultKey)
    : _contentGroupController(group),
      _pageMetadataController(group.contentType(), files, log),
      _defaultKey(std::move(defaultKey))
{
    // The metadata member has read the page file by now, so the saved keys can be matched against
    // the group's items.
    UpdateSelectedItems();
}

// Rebuilds the item pointers from the keys, adding and saving the default when there are no keys
// or none matches. In a group without items the result stays empty.
void CustomizationPageController::UpdateSelectedItems()
{
    _selectedItems.clear();
    if (SelectedKeys().empty())
    {
        SelectDefaultItem();
        _pageMetadataController.OnListChanged();
    }
    CollectSelected();
    if (!_selectedItems.empty())
        return;
    // Every saved key names an item that is gone: the default joins them, and the old keys stay.
    SelectDefaultItem();
    _pageMetadataController.OnListChanged();
    CollectSelected();
}

// Walks the items rather than the keys, so a repeated key yields one entry and a key without an
// item yields none: keys {b, x, b, a} over items a, b, c give a, b.
void CustomizationPageController::CollectSelected()
{
    const auto& keys = SelectedKeys();
    for (const auto& item : _contentGroupController.Items())
        if (std::ranges::find(keys, item->info.key) != keys.end())
            _selectedItems.push_back(item.get());
}

// Appends the default's key and marks that item acquired if it was not, since a selected default
// must not stay locked. Saving the page and rebuilding the item pointers are left to the caller.
void CustomizationPageController::SelectDefaultItem()
{
    const auto& items = _contentGroupController.Items();
    if (items.empty())
        return;
    const auto found = std::ranges::find_if(items, [this](const auto& item) { return item->info.key == _defaultKey; });
    auto& item = found == items.end() ? *items.front() : **found;
    _pageMetadataController.PageMetadata().SelectedKeys.push_back(item.info.key);
    if (!item.metadata->acquired())
        item.metadata->SetAcquired(true);
}

bool CustomizationPageController::IsSelectedItem(const CustomizationItem& item) const
{
    return std::ranges::find(_selectedItems, &item) != _selectedItems.end();
}

void CustomizationPageController::InitializePageView(ICustomizationPageView& pageView)
{
    _pageView = &pageView;
}

// Builds one tile per item in the group's order. It appends to the controller list and never
// clears it, so a second call would add every tile again.
engine::Task<> CustomizationPageController::InitializeItems(engine::Tasks& tasks, engine::Pictures& pictures,
                                                            ItemClicked onItemClicked)
{
    // Matches the keys with the group's items afresh, because the tiles below take their selected
    // state from the result.
    UpdateSelectedItems();
    for (const auto& item : _contentGroupController.Items())
    {
        auto& controller = *_itemControllers.emplace_back(
            std::make_unique<CustomizationItemController>(_pageView->CreateItem(), *item));
        controller.Initialize(pictures);
        controller.SetOnClickAction([this, onItemClicked](CustomizationItemController& clicked) {
            onItemClicked(clicked, _contentGroupController.ContentLoader(), *this);
        });
        const bool selected = IsSelectedItem(*item);
        if (selected)
            _selectedItemControllers.push_back(&controller);
        controller.SetSelected(selected);
        // The controller was just appended, so its index is the size less one: the third tile gets
        // position 2.
        const auto position = CustomizationItemsGrid::PositionOf(_itemControllers.size() - 1);
        controller.SetViewPosition(position.x, position.y);
    }
    _pageView->SetContentHeight(CustomizationItemsGrid::ContentHeight(_itemControllers.size()));
    co_await tasks.Yield();
}

engine::Task<> CustomizationPageController::LoadAndCacheSelectedItems()
{
    auto& loader = _contentGroupController.ContentLoader();
    const auto selected = _selectedItems; // a copy: the selection may change while the loads run
    for (auto* item : selected)
        co_await loader.LoadAndSetContent(*item);
}

bool CustomizationPageController::MultipleSelection() const
{
    return _pageView && _pageView->MultipleSelection();
}

// Single selection ignores a tap on the selected tile; multiple selection toggles, but a selected
// tile stays when it is the only one.
void CustomizationPageController::TrySelectItem(CustomizationItemController& itemController)
{
    const bool selected = itemController.Selected();
    if (!MultipleSelection())
    {
        if (selected)
            return;
        // DeselectItem erases the controller from this list, so the loop takes the front until
        // none is left; iterating over the list would be invalidated. Nothing is saved until
        // Select, so the page file never holds the empty state in between.
        while (!_selectedItemControllers.empty())
            DeselectItem(*_selectedItemControllers.front());
        return Select(itemController);
    }
    if (selected && _selectedItemControllers.size() <= 1)
        return;
    if (selected)
    {
        DeselectItem(itemController);
        return OnSelectedListChanged();
    }
    Select(itemController);
}

void CustomizationPageController::Select(CustomizationItemController& itemController)
{
    itemController.SetSelected(true);
    _selectedItemControllers.push_back(&itemController);
    // Saved and rebuilt before the event, so listeners already find the new item in SelectedItems.
    OnSelectedListChanged();
    OnItemSelected.Raise(itemController);
}

// Updates the tile, the content and the controller list, but neither the keys nor the file; the
// caller follows with OnSelectedListChanged, directly or through Select.
void CustomizationPageController::DeselectItem(CustomizationItemController& itemController)
{
    itemController.SetSelected(false);
    // Raised before the unload, so listeners are told before the loader is asked to drop the
    // item's content.
    OnItemDeselected.Raise(itemController);
    _contentGroupController.ContentLoader().UnloadItem(itemController.Item());
    std::erase(_selectedItemControllers, &itemController);
}

// The keys are made anew from the tiles, in the order of selection, so saved keys whose item is
// gone disappear at the first change.
void CustomizationPageController::OnSelectedListChanged()
{
    auto& keys = _pageMetadataController.PageMetadata().SelectedKeys;
    keys.clear();
    for (const auto* controller : _selectedItemControllers)
        keys.push_back(controller->Item().info.key);
    _pageMetadataController.OnListChanged();
    UpdateSelectedItems();
}

// Leaves the tile controllers as they are, hence its use before the tiles exist. An empty list
// ends in the default through UpdateSelectedItems.
void CustomizationPageController::SelectOnly(std::vector<std::string> keys)
{
    _pageMetadataController.PageMetadata().SelectedKeys = std::move(keys);
    _pageMetadataController.OnListChanged();
    UpdateSelectedItems();
}

} // namespace shell
