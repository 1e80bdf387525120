/*
 * Holds an on/off state and enables the mark to match it; clicks go through SetIsOn, which
 * notifies only on a real change.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine
{

Toggle::Toggle(Node& node, Graphic* mark, bool on) : Component(node), _mark(mark), _on(on)
{
    ShowMark();
}

void Toggle::SetIsOn(bool on)
{
    if (on == _on)
        return;
    SetIsOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    _on = on;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    // Both the toggle's own flag and the canvas groups at its node must allow the click.
    if (_interactable && CanvasGroup::InteractableAt(GetNode()))
        SetIsOn(!_on);
}

void Toggle::ShowMark()
{
    if (auto* mark = _mark.Get())
        mark->SetEnabled(_on);
}

} // namespace engine
