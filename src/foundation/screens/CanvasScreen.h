#pragma once

#include "engine/scene/Canvas.h"
#include "foundation/screens/AbstractViewComponent.h"
#include "foundation/screens/BannerState.h"

namespace foundation
{

/// A screen drawn by a canvas of its own, which is on from the start of showing to the end of hiding. The
/// node stays active while hidden, so the screen's components keep running.
class CanvasScreen : public AbstractViewComponent
{
public:
    CanvasScreen(engine::Node& node, engine::Canvas& canvas, BannerState bannerState)
        : AbstractViewComponent(node), _canvas(canvas), _bannerState(bannerState)
    {
    }

    [[nodiscard]] BannerState GetBannerState() const { return _bannerState; }
    [[nodiscard]] engine::Canvas& GetCanvas() const { return _canvas; }

protected:
    void OnBeginShow() override { _canvas.SetEnabled(true); }
    void OnEndHide() override { _canvas.SetEnabled(false); }

private:
    engine::Canvas& _canvas;
    BannerState _bannerState;
};

} // namespace foundation
