#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "shell/customization/CustomizationItemController.h"
#include "shell/customization/CustomizationPageMetadataController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Pictures;
class Tasks;
} // namespace engine

namespace shell
{

class CustomizationContentGroupController;
class CustomizationContentLoader;
class ICustomizationPageView;
struct CustomizationItem;

/// The selection of one content type: kept in its page file, never empty, and shown on its page once the
/// window has handed the page over. A single-selection page replaces its item; a multiple one adds and
/// removes, but keeps the last.
class CustomizationPageController
{
public:
    using ItemClicked =
        std::function<void(CustomizationItemController&, CustomizationContentLoader&, CustomizationPageController&)>;

    /// `defaultKey`: the key of the item selected when nothing else is; the first item when none has it.
    CustomizationPageController(CustomizationContentGroupController& group, foundation::LoadingBinary& files,
                                engine::Log& log, std::string defaultKey);

    /// The selected items, each once, in the group's order.
    [[nodiscard]] const std::vector<CustomizationItem*>& SelectedItems() const { return _selectedItems; }
    [[nodiscard]] const std::vector<std::string>& SelectedKeys()
    {
        return _pageMetadataController.PageMetadata().SelectedKeys;
    }

    void InitializePageView(ICustomizationPageView& pageView);
    engine::Task<> InitializeItems(engine::Tasks& tasks, engine::Pictures& pictures, ItemClicked onItemClicked);
    /// Loads the content of the selected items, one after the other.
    engine::Task<> LoadAndCacheSelectedItems();

    void TrySelectItem(CustomizationItemController& itemController);
    void DeselectItem(CustomizationItemController& itemController);
    void UpdateSelectedItems();
    void SelectDefaultItem();
    [[nodiscard]] const std::string& GetDefaultItemKey() const { return _defaultKey; }
    void OnSelectedListChanged();
    /// Replaces the saved selection before the page has a view (start-up's fall-back to the default).
    void SelectOnly(std::vector<std::string> keys);

    [[nodiscard]] ICustomizationPageView* PageView() const { return _pageView; }

    engine::Event<CustomizationItemController&> OnItemSelected;
    engine::Event<CustomizationItemController&> OnItemDeselected;

private:
    [[nodiscard]] bool MultipleSelection() const;
    void Select(CustomizationItemController& itemController);
    void CollectSelected();
    [[nodiscard]] bool IsSelectedItem(const CustomizationItem& item) const;

    CustomizationContentGroupController& _contentGroupController;
    CustomizationPageMetadataController _pageMetadataController;
    std::string _defaultKey;
    std::vector<std::unique_ptr<CustomizationItemController>> _itemControllers;
    std::vector<CustomizationItemController*> _selectedItemControllers;
    std::vector<CustomizationItem*> _selectedItems;
    ICustomizationPageView* _pageView = nullptr;
};

} // namespace shell
