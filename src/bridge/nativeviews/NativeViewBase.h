#pragma once

#include "foundation/screens/AbstractViewComponent.h"

namespace engine
{
class Canvas;
}

namespace bridge
{

class NativeViewsManager;

/// The base of the overlay views: small full-screen panels over every window and view, drawn by a canvas
/// of their own that is on from the start of showing to the end of hiding.
class NativeViewBase : public foundation::AbstractViewComponent
{
public:
    NativeViewBase(engine::Node& node, engine::Canvas& canvas, NativeViewsManager& manager);

    /// The back key reached this view: a click, and the view closes on the next frame.
    virtual void OnEscape();

protected:
    void OnBeginShow() override;
    void OnEndHide() override;

    [[nodiscard]] NativeViewsManager& Manager() const { return _nativeViewsManager; }

private:
    NativeViewsManager& _nativeViewsManager;
    engine::Canvas& _canvas;
};

} // namespace bridge
