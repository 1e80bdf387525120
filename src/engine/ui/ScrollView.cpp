/*
 * Scrolls by one quantity, the content's offset from its top-left position, which is computed from
 * the layout when needed instead of being stored. Drags, the wheel, glides and
 * `SetNormalizedPosition` all go through `SetOffset`, which clamps, moves the content and then
 * raises the event. A drag also builds up a velocity, which `Update` turns into a glide in
 * unscaled time once the drag has ended.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/FrameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ScrollView::ScrollView(Node& node, Node& content, Node* viewport)
    : Component(node), _content(content), _viewport(viewport ? viewport : &node)
{
}

void ScrollView::SetDirections(bool horizontal, bool vertical)
{
    _horizontal = horizontal;
    _vertical = vertical;
}

void ScrollView::SetInertia(bool inertia, float decelerationRate)
{
    _inertia = inertia;
    _deceleration = decelerationRate;
}

glm::vec2 ScrollView::NormalizedPosition() const
{
    const auto range = Range();
    const auto offset = Offset();
    // Vertical runs the other way from the offset: range 300 and offset 75 give 0.75, and the top
    // gives 1.
    return {range.x > 0 ? offset.x / range.x : 1.0f, range.y > 0 ? 1 - offset.y / range.y : 1.0f};
}

// The velocity is untouched, so a running glide carries on from the new place; `StopMovement` ends
// it.
void ScrollView::SetNormalizedPosition(glm::vec2 position)
{
    const auto range = Range();
    SetOffset({position.x * range.x, (1 - position.y) * range.y});
}

void ScrollView::OnBeginDrag(const PointerEventData&)
{
    _dragging = true;
    _velocity = glm::vec2(0);
}

void ScrollView::OnDrag(const PointerEventData& data)
{
    const auto delta = ToLayout(data.delta);
    const auto before = Offset();
    SetOffset(before + glm::vec2(-delta.x, delta.y));
    // The speed follows the finger, smoothed over a few frames, so a flick carries on after the release.
    const auto moved = (Offset() - before) / std::max(_lastDelta, 1e-4f);
    // At 60 frames a second a sixth of the difference is taken over per event; a frame of 0.1
    // seconds or longer takes it all.
    _velocity += (moved - _velocity) * std::min(1.0f, _lastDelta * 10);
}

void ScrollView::OnEndDrag(const PointerEventData&)
{
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEventData&, float steps)
{
    _velocity = glm::vec2(0);
    SetOffset(Offset() - glm::vec2(0, steps * _wheelStep));
}

void ScrollView::Update(const FrameTime& time)
{
    // `OnDrag` divides by this, so a frame of zero length keeps the earlier value.
    _lastDelta = time.unscaledDelta > 0 ? time.unscaledDelta : _lastDelta;
    if (_dragging || !_inertia || _velocity == glm::vec2(0))
        return;
    // The power makes the slowing independent of the frame rate: at 0.135, a speed of 600 falls to
    // 81 in one second.
    _velocity *= std::pow(_deceleration, time.unscaledDelta);
    if (glm::length(_velocity) < 1)
        _velocity = glm::vec2(0);
    const auto wanted = Offset() + _velocity * time.unscaledDelta;
    SetOffset(wanted);
    const auto reached = Offset();
    if (reached.x != wanted.x)
        _velocity.x = 0; // stopped by an end
    if (reached.y != wanted.y)
        _velocity.y = 0;
}

glm::vec2 ScrollView::Range() const
{
    const auto* content = _content.Get();
    const auto* viewport = _viewport.Get();
    if (!content || !viewport)
        return {};
    return glm::max(content->Rect().Size() - viewport->Rect().Size(), glm::vec2(0));
}

glm::vec2 ScrollView::Offset() const
{
    const auto* content = _content.Get();
    const auto* viewport = _viewport.Get();
    if (!content || !viewport)
        return {};
    const auto view = viewport->Rect().LocalRect();
    const auto box = content->Rect().LocalRect();
    const auto at = glm::vec2(content->Rect().LocalPosition());
    // The content's position is relative to its parent, so the content must be a direct child of
    // the viewport. With the content's top 50 above the view's, y is 50.
    return {view.min.x - (at.x + box.min.x), (at.y + box.Max().y) - view.Max().y};
}

void ScrollView::SetOffset(glm::vec2 offset)
{
    auto* content = _content.Get();
    if (!content)
        return;
    const auto range = Range();
    const glm::vec2 clamped{_horizontal ? std::clamp(offset.x, 0.0f, range.x) : Offset().x,
                            _vertical ? std::clamp(offset.y, 0.0f, range.y) : Offset().y};
    const auto shift = clamped - Offset();
    if (shift == glm::vec2(0))
        return;
    content->Rect().SetAnchoredPosition(content->Rect().AnchoredPosition() + glm::vec2(-shift.x, shift.y));
    OnValueChanged.Raise(NormalizedPosition());
}

glm::vec2 ScrollView::ToLayout(glm::vec2 screenDelta) const
{
    const auto* viewport = _viewport.Get();
    const auto scale = viewport ? glm::vec2(viewport->Rect().WorldScale()) : glm::vec2(1);
    return {screenDelta.x / scale.x, -screenDelta.y / scale.y}; // screen y grows downwards
}

} // namespace engine
