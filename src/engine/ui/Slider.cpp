/*
 * Keeps one number in a range and shows it by moving the anchors of the fill and the handle. A
 * touch becomes a fraction of the slider's width and goes through `SetValue`, the path that raises
 * the event; the range and whole-number setters adjust the value silently.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Slider::Slider(Node& node, Node* fill, Node* handle) : Component(node), _fill(fill), _handle(handle)
{
    ShowValue();
}

void Slider::SetValue(float value)
{
    const float clamped = Clamp(value);
    // Compared after clamping, so pushing past an end where the value already sits raises nothing.
    if (clamped == _value)
        return;
    SetValueWithoutNotify(clamped);
    OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clamp(value);
    ShowValue();
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    // `std::clamp` needs a maximum no lower than the minimum.
    _max = std::max(min, max);
    SetValueWithoutNotify(_value);
}

void Slider::SetWholeNumbers(bool whole)
{
    _whole = whole;
    SetValueWithoutNotify(_value);
}

float Slider::Normalized() const
{
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::OnPointerDown(const PointerEventData& data)
{
    SetFromScreen(data.position);
}

void Slider::OnDrag(const PointerEventData& data)
{
    SetFromScreen(data.position);
}

float Slider::Clamp(float value) const
{
    const float clamped = std::clamp(value, _min, _max);
    return _whole ? std::round(clamped) : clamped;
}

void Slider::SetFromScreen(glm::vec2 screenPoint)
{
    if (!_interactable || !CanvasGroup::InteractableAt(GetNode()))
        return;
    const auto& rect = Rect();
    const auto local = rect.WorldToLocalPoint(GetNode().World().ToWorld(screenPoint));
    const auto box = rect.LocalRect();
    // With the box starting at -100 and 200 wide, a local x of 50 gives 0.75; a box without width
    // gives 0.
    const float fraction = box.size.x > 0 ? std::clamp((local.x - box.min.x) / box.size.x, 0.0f, 1.0f) : 0.0f;
    SetValue(_min + fraction * (_max - _min));
}

void Slider::ShowValue()
{
    const float fraction = Normalized();
    // Just the x anchors change, so the vertical anchors set on the node stay.
    if (auto* fill = _fill.Get())
        fill->Rect().SetAnchors({0, fill->Rect().AnchorMin().y}, {fraction, fill->Rect().AnchorMax().y});
    if (auto* handle = _handle.Get())
        handle->Rect().SetAnchors({fraction, handle->Rect().AnchorMin().y}, {fraction, handle->Rect().AnchorMax().y});
}

} // namespace engine
