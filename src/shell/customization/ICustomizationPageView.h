#pragma once

#include "shell/customization/ContentType.h"

#include <functional>
#include <memory>

namespace engine
{
struct Sprite;
}

namespace shell
{

/// One item's tile on a page; the page's item template implements it.
class ICustomizationItemView
{
public:
    virtual ~ICustomizationItemView() = default;
    [[nodiscard]] virtual bool Selected() const = 0;
    virtual void SetActiveSelection(bool active) = 0;
    /// The locked mark: the item is unlocked by a video.
    virtual void SetActiveRewardMark(bool active) = 0;
    virtual void SetPreviewSprite(std::shared_ptr<const engine::Sprite> sprite) = 0;
    virtual void SetViewPosition(float x, float y) = 0;
    virtual void SetOnClickAction(std::function<void()> action) = 0;
};

/// One page of the customization window: a scrolling grid of the items of one content type.
class ICustomizationPageView
{
public:
    virtual ~ICustomizationPageView() = default;
    [[nodiscard]] virtual ContentType GetContentType() const = 0;
    /// Several items may be selected at once (the win animations).
    [[nodiscard]] virtual bool MultipleSelection() const = 0;
    virtual ICustomizationItemView& CreateItem() = 0;
    virtual void SetContentHeight(float height) = 0;
    virtual void SetActivePage(bool active) = 0;
    /// Scrolls to the top.
    virtual void ResetScrollPosition() = 0;
};

} // namespace shell
