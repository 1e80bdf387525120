/*
 * Declares the scene-side tile and page behind the two view interfaces, through which the
 * controllers drive them. Both hold references to nodes and images they don't own, so those must
 * outlive them.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/customization/ICustomizationPageView.h"

#include <functional>
#include <vector>

namespace engine
{
class Image;
class ScrollView;
} // namespace engine

namespace shell
{

/// An item's tile: its ground, the preview, the tick while selected and the video mark while locked.
class CustomizationItemView final : public engine::Component, public ICustomizationItemView
{
public:
    // The scene pieces of one tile, handed over together; the references must be bound when it is
    // made, while the two sprites are shared.
    struct Parts
    {
        // Shows one of the two ground sprites below, depending on the selection.
        engine::Image& backgroundImage;
        engine::Image& previewImage;
        engine::Node& selectionObject;
        // Switched on its own, independently of the selection.
        engine::Node& rewardMarkObject;
        std::shared_ptr<const engine::Sprite> selectedBackgroundSprite;
        std::shared_ptr<const engine::Sprite> deselectedBackgroundSprite;
    };

    // Subscribes to `clicks` at once and starts unselected.
    CustomizationItemView(engine::Node& node, Parts parts, engine::Event<>& clicks);

    [[nodiscard]] bool Selected() const override { return _selected; }
    void SetActiveSelection(bool active) override;
    void SetActiveRewardMark(bool active) override;
    void SetPreviewSprite(std::shared_ptr<const engine::Sprite> sprite) override;
    void SetViewPosition(float x, float y) override;
    // Replaces the earlier action; an empty one makes clicks do nothing.
    void SetOnClickAction(std::function<void()> action) override { _onClickAction = std::move(action); }

private:
    Parts _parts;
    // The last value given to SetActiveSelection, kept so that Selected need not ask the scene.
    bool _selected = false;
    std::function<void()> _onClickAction;
    // Declared last and so destroyed first, before the action its handler calls.
    engine::Subscription _click;
};

/// One page: a vertical scroll area over the items of one content type.
class CustomizationPageView final : public engine::Component, public ICustomizationPageView
{
public:
    using ItemTemplate = std::function<CustomizationItemView&(engine::Node& contentParent)>;

    CustomizationPageView(engine::Node& node, ContentType contentType, bool multipleSelection,
                          engine::ScrollView& scrollRect, engine::Node& contentParent, ItemTemplate itemViewTemplate);

    [[nodiscard]] ContentType GetContentType() const override { return _contentType; }
    // Decides whether the page controller toggles items or replaces the selected one.
    [[nodiscard]] bool MultipleSelection() const override { return _multipleSelection; }
    // Adds a new tile on every call and returns it by reference; the page keeps no list of them.
    ICustomizationItemView& CreateItem() override;
    void SetContentHeight(float height) override;
    void SetActivePage(bool active) override;
    void ResetScrollPosition() override;

private:
    ContentType _contentType;
    bool _multipleSelection;
    engine::ScrollView& _scrollRect;
    engine::Node& _contentParent;
    // Called with the content node once per CreateItem, so it must hold a callable by then.
    ItemTemplate _itemViewTemplate;
};

} // namespace shell
