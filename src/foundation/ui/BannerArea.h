#pragma once

#include "foundation/ui/CanvasAdapter.h"

namespace foundation
{

/// The banner's height in pixels, set once at start-up from what the ads service reports; 0 until then.
/// The adapters made afterwards read it.
class BannerHeight
{
public:
    void InitializeBannerHeight(float height) { _height = height; }
    [[nodiscard]] float Height() const { return _height; }

private:
    float _height = 0;
};

/// Keeps a rectangle clear of the banner at the bottom: its bottom edge rises by the banner's height, once.
/// The space is kept whether or not a banner shows.
class BannerArea : public CanvasAdapter
{
public:
    BannerArea(engine::Node& node, const ScreenSizes& screen, const BannerHeight& banner)
        : CanvasAdapter(node, screen), _banner(banner)
    {
    }

    /// The banner's height in canvas units.
    virtual void Apply(float size) { Rect().SetOffsetMin(Rect().OffsetMin() + glm::vec2(0, size)); }

protected:
    void UpdateView(float k) override
    {
        if (_moved)
            return;
        Apply(_banner.Height() / k);
        _moved = true;
    }

private:
    const BannerHeight& _banner;
    bool _moved = false;
};

/// Grows a rectangle by the banner's height.
class BannerAreaHeight final : public BannerArea
{
public:
    using BannerArea::BannerArea;
    void Apply(float size) override { Rect().SetSizeDelta(Rect().SizeDelta() + glm::vec2(0, size)); }
};

/// Raises a rectangle by the banner's height.
class BannerAreaOffset final : public BannerArea
{
public:
    using BannerArea::BannerArea;
    void Apply(float size) override { Rect().SetAnchoredPosition(Rect().AnchoredPosition() + glm::vec2(0, size)); }
};

} // namespace foundation
