#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{

class Node;

/// A value between a minimum and a maximum, shown by a fill that grows from the left and a handle at its
/// end; a finger on the slider sets the value where it is.
class Slider final : public Component, public IPointerDownHandler, public IDragHandler
{
public:
    Slider(Node& node, Node* fill, Node* handle = nullptr);

    /// Raised with the new value whenever it changes.
    Event<float> OnValueChanged;

    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float MinValue() const { return _min; }
    [[nodiscard]] float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    /// The value as a fraction of the range.
    [[nodiscard]] float Normalized() const;
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    [[nodiscard]] float Clamp(float value) const;
    void SetFromScreen(glm::vec2 screenPoint);
    void ShowValue();

    Handle<Node> _fill;
    Handle<Node> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _whole = false;
    bool _interactable = true;
};

} // namespace engine
