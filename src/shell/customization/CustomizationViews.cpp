/*
 * Applies the state decided by the page and item controllers to scene nodes and images; no
 * selection rule is kept here. A tile forwards its clicks to one replaceable action, and a page
 * creates tiles under its content node and sizes the scroll area around them.
 */
#include "shell/customization/CustomizationViews.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace shell
{

CustomizationItemView::CustomizationItemView(engine::Node& node, Parts parts, engine::Event<>& clicks)
    : Component(node), _parts(std::move(parts))
{
    // The action is looked up at each click, so it may be set after construction; until then
    // clicks do nothing.
    _click = clicks.Subscribe([this] {
        if (_onClickAction)
            _onClickAction();
    });
    // Brings the tick and the ground into the unselected state, whatever the scene nodes held
    // before.
    SetActiveSelection(false);
}

void CustomizationItemView::SetActiveSelection(bool active)
{
    _selected = active;
    _parts.selectionObject.SetActive(active);
    _parts.backgroundImage.SetSprite(active ? _parts.selectedBackgroundSprite : _parts.deselectedBackgroundSprite);
}

void CustomizationItemView::SetActiveRewardMark(bool active)
{
    _parts.rewardMarkObject.SetActive(active);
}

void CustomizationItemView::SetPreviewSprite(std::shared_ptr<const engine::Sprite> sprite)
{
    _parts.previewImage.SetSprite(std::move(sprite));
    // Comes after the sprite is set, because the native size is that of the current picture.
    _parts.previewImage.SetNativeSize();
}

void CustomizationItemView::SetViewPosition(float x, float y)
{
    GetNode().Rect().SetAnchoredPosition({x, y});
}

CustomizationPageView::CustomizationPageView(engine::Node& node, ContentType contentType, bool multipleSelection,
                                             engine::ScrollView& scrollRect, engine::Node& contentParent,
                                             ItemTemplate itemViewTemplate)
    : Component(node),
      _contentType(contentType),
      _multipleSelection(multipleSelection),
      _scrollRect(scrollRect),
      _contentParent(contentParent),
      _itemViewTemplate(std::move(itemViewTemplate))
{
}

ICustomizationItemView& CustomizationPageView::CreateItem()
{
    return _itemViewTemplate(_contentParent);
}

void CustomizationPageView::SetActivePage(bool active)
{
    GetNode().SetActive(active);
}

// Replaces only the height; the width delta is read back and kept.
void CustomizationPageView::SetContentHeight(float height)
{
    auto& rect = _contentParent.Rect();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void CustomizationPageView::ResetScrollPosition()
{
    // Stopped first, so that leftover scrolling does not carry the page away from the top, which
    // is 1 on the vertical axis.
    _scrollRect.StopMovement();
    _scrollRect.SetNormalizedPosition({0, 1});
}

} // namespace shell
