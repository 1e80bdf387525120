/*
 * Turns the node on before fading its canvas group in, and off after fading it out, completing a
 * running fade before starting the next.
 */
#include "foundation/ui/SpinnerView.h"

#include "engine/scene/Node.h"
#include "engine/ui/NodeTweens.h"

namespace foundation
{

engine::Task<> SpinnerView::Show()
{
    _fade.Complete();
    GetNode().SetActive(true);
    _fade = engine::Fade(_tweens, _canvasGroup, 1, durability);
    co_await _fade;
}

engine::Task<> SpinnerView::Hide()
{
    _fade.Complete();
    _fade = engine::Fade(_tweens, _canvasGroup, 0, durability);
    co_await _fade;
    GetNode().SetActive(false);
}

} // namespace foundation
