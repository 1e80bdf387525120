/*
 * Switches a view's canvas on as showing begins and off as hiding ends, and passes the back key on
 * to the manager. Overrides of these hooks must call them, or the canvas keeps its old state.
 */
#include "bridge/nativeviews/NativeViewBase.h"

#include "bridge/nativeviews/NativeViewsManager.h"
#include "engine/scene/Canvas.h"

namespace bridge
{

NativeViewBase::NativeViewBase(engine::Node& node, engine::Canvas& canvas, NativeViewsManager& manager)
    : AbstractViewComponent(node), _nativeViewsManager(manager), _canvas(canvas)
{
}

void NativeViewBase::OnEscape()
{
    _nativeViewsManager.PlayClick();
    _nativeViewsManager.HideActiveViewNextFrame();
}

void NativeViewBase::OnBeginShow()
{
    _canvas.SetEnabled(true);
}

void NativeViewBase::OnEndHide()
{
    _canvas.SetEnabled(false);
}

} // namespace bridge
