/*
 * Gives popup windows their canvas layer and their fades. The layout adds the layer to the root
 * first, and the window is then built on that canvas and group.
 */
#include "shell/windows/FadingWindow.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"

#include <string>

namespace shell
{

namespace
{
constexpr int WindowLayerOrder = 20;
}

FadingWindow::FadingWindow(engine::Node& node, engine::Canvas& canvas, engine::CanvasGroup& group,
                           engine::Tweens& tweens)
    : WindowBase(node, canvas, foundation::BannerState::Ignore), _group(group), _tweens(tweens)
{
}

FadingWindow::Layer FadingWindow::AddLayer(engine::Node& root)
{
    root.Rect().Stretch();
    auto& canvas = root.AddComponent<engine::Canvas>();
    // Lets the canvas use its own sorting order instead of its parent's.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(WindowLayerOrder);
    return {canvas, root.AddComponent<engine::CanvasGroup>()};
}

engine::Task<> FadingWindow::FadeTo(float alpha)
{
    auto fade = engine::Fade(_tweens, _group, alpha, FADING_DURATION);
    // Ties the fade to the node's lifetime, since the tween works on a group that belongs to the
    // window.
    fade.SetTarget(GetNode().Watch());
    co_await fade;
}

void FadingWindow::OnEndHide()
{
    WindowBase::OnEndHide();
    // Leaves the group transparent, so the next fade in starts from zero.
    SetAlpha(0);
}

void FadingWindow::SetAlpha(float alpha)
{
    _group.SetAlpha(alpha);
}

std::string GameSourcePosition(bool daily, std::string_view prefix)
{
    // For example, the prefix "Win" gives "WinDaily" or "WinRegular".
    return std::string(prefix) + (daily ? "Daily" : "Regular");
}

} // namespace shell
