#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{

class Graphic;

/// An on/off control: a click flips it, and its mark is shown while it is on.
class Toggle final : public Component, public IPointerClickHandler
{
public:
    explicit Toggle(Node& node, Graphic* mark = nullptr, bool on = false);

    /// Raised with the new state whenever it changes.
    Event<bool> OnValueChanged;

    [[nodiscard]] bool IsOn() const { return _on; }
    void SetIsOn(bool on);
    /// Changes the state without raising the event.
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowMark();

    Handle<Graphic> _mark;
    bool _on;
    bool _interactable = true;
};

} // namespace engine
