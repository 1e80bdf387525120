/*
 * Pointer events set two flags, and ShowState turns them, with the interactable state, into one
 * tint on the target graphic. It also runs every frame, since a canvas group above can change
 * without telling the button. Clicks bypass the tint and raise OnClick only while IsInteractable
 * holds.
 */
#include "engine/ui/Button.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine
{

Button::Button(Node& node, Graphic* target) : Component(node), _target(target ? target : node.GetComponent<Graphic>())
{
}

void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    ShowState();
}

bool Button::IsInteractable() const
{
    return _interactable && CanvasGroup::InteractableAt(GetNode());
}

void Button::SetTints(Tints tints)
{
    _tints = tints;
    ShowState();
}

void Button::SetTarget(Graphic* target)
{
    _target = target;
    ShowState();
}

void Button::OnPointerDown(const PointerEventData&)
{
    _pressed = _inside = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData&)
{
    _pressed = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        OnClick.Raise();
}

void Button::OnPointerEnter(const PointerEventData&)
{
    _inside = true;
    ShowState();
}

void Button::OnPointerExit(const PointerEventData&)
{
    _inside = false;
    ShowState();
}

void Button::OnDisable()
{
    // Both are cleared so that a button disabled in mid-press does not come back looking pressed.
    _pressed = _inside = false;
    ShowState();
}

void Button::ShowState()
{
    auto* target = _target.Get();
    if (!target)
        return;
    // Disabled wins over pressed, and pressed needs both flags: sliding off a held button shows
    // normal, sliding back shows pressed again.
    if (!IsInteractable())
        target->SetTint(_tints.disabled);
    else
        target->SetTint(_pressed && _inside ? _tints.pressed : _tints.normal);
}

} // namespace engine
