/*
 * Slides a band in from the left and back out between two positions, with the canvas on for the
 * whole time it moves. OnCreate must run before Show or Hide, because both take their targets from
 * the positions it records.
 */
#include "bridge/nativeviews/AdBreakPopup.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"

namespace bridge
{

AdBreakPopup::AdBreakPopup(engine::Node& node, engine::Canvas& canvas, engine::RectTransform& body,
                           NativeViewsManager& manager, engine::Tweens& tweens)
    : NativeViewBase(node, canvas, manager), _body(body), _tweens(tweens)
{
}

/// The band rests where its layout put it, and waits one band's width further left.
void AdBreakPopup::OnCreate()
{
    _endPosition = _body.AnchoredPosition();
    // Only x moves: a band 1125 wide that rests at x = 0 waits at x = -1125.
    _startPosition = _endPosition - glm::vec2(_body.SizeDelta().x, 0);
}

void AdBreakPopup::OnEndHide()
{
    NativeViewBase::OnEndHide();
    // Set outright once the canvas is off, so the jump is not seen and the next slide in starts
    // from the left.
    _body.SetAnchoredPosition(_startPosition);
}

engine::Task<> AdBreakPopup::Show()
{
    OnBeginShow();
    co_await SlideTo(_endPosition, 0.5, false);
    OnEndShow();
}

engine::Task<> AdBreakPopup::Hide()
{
    OnBeginHide();
    co_await SlideTo(_startPosition, 0.2, true);
    OnEndHide();
}

engine::Task<> AdBreakPopup::SlideTo(glm::vec2 position, double duration, bool easeIn)
{
    auto slide = engine::MoveAnchored(_tweens, _body, position, duration);
    slide.SetEase(easeIn ? engine::Ease::InQuad : engine::Ease::OutQuad);
    co_await slide;
}

} // namespace bridge
