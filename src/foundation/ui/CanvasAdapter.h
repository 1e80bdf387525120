#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "foundation/ui/ScreenSizes.h"

namespace foundation
{

/// A layout adapter that changes its rectangle once, the first time its canvas is on after it starts; `k`
/// is how many screen pixels one unit of the canvas takes.
class CanvasAdapter : public engine::Component
{
public:
    CanvasAdapter(engine::Node& node, const ScreenSizes& screen) : Component(node), _screen(screen) {}

protected:
    virtual void UpdateView(float k) = 0;

    void Start() override
    {
        _canvas = GetNode().GetComponentInParents<engine::Canvas>();
        _scaler = GetNode().GetComponentInParents<engine::CanvasScaler>();
        CheckCanvas();
    }

    void Update(const engine::FrameTime&) override { CheckCanvas(); }

    [[nodiscard]] const ScreenSizes& Screen() const { return _screen; }

private:
    void CheckCanvas()
    {
        if (_done || (_canvas.Alive() && !_canvas->Enabled()))
            return;
        _done = true;
        const float canvasHeight = _scaler ? _scaler->Rect().Size().y : 0;
        UpdateView(canvasHeight > 0 ? _screen.ScreenHeight / canvasHeight : 1);
    }

    const ScreenSizes& _screen;
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::CanvasScaler> _scaler;
    bool _done = false;
};

} // namespace foundation
