#pragma once

#include "foundation/ui/CanvasAdapter.h"

namespace foundation
{

/// Keeps a rectangle out of the notch and the bars: its chosen edges move in by the safe-area margins.
class SafeArea : public CanvasAdapter
{
public:
    SafeArea(engine::Node& node, const ScreenSizes& screen, bool applyTop, bool applyBottom)
        : CanvasAdapter(node, screen), _applyTop(applyTop), _applyBottom(applyBottom)
    {
    }

    /// Margins in canvas units.
    virtual void Apply(float top, float bottom)
    {
        auto& rect = Rect();
        if (_applyBottom)
            rect.SetOffsetMin(rect.OffsetMin() + glm::vec2(0, bottom));
        if (_applyTop)
            rect.SetOffsetMax(rect.OffsetMax() - glm::vec2(0, top));
    }

protected:
    void UpdateView(float k) override { Apply(Screen().TopOffset / k, Screen().BottomOffset / k); }

    /// The margins of the chosen sides, added.
    [[nodiscard]] float Chosen(float top, float bottom) const
    {
        return (_applyTop ? top : 0) + (_applyBottom ? bottom : 0);
    }

private:
    bool _applyTop;
    bool _applyBottom;
};

/// Grows a rectangle by the chosen safe-area margins.
class SafeAreaHeight final : public SafeArea
{
public:
    using SafeArea::SafeArea;

    void Apply(float top, float bottom) override
    {
        Rect().SetSizeDelta(Rect().SizeDelta() + glm::vec2(0, Chosen(top, bottom)));
    }
};

/// Moves a rectangle by the chosen safe-area margins: down when `up` is set (away from a top notch), up
/// otherwise.
class SafeAreaOffset final : public SafeArea
{
public:
    SafeAreaOffset(engine::Node& node, const ScreenSizes& screen, bool applyTop, bool applyBottom, bool up)
        : SafeArea(node, screen, applyTop, applyBottom), _up(up)
    {
    }

    void Apply(float top, float bottom) override
    {
        const float shift = Chosen(top, bottom);
        Rect().SetAnchoredPosition(Rect().AnchoredPosition() + glm::vec2(0, _up ? -shift : shift));
    }

private:
    bool _up;
};

} // namespace foundation
