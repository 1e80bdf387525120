#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/ui/PressScale.h"

namespace foundation
{

/// Gives an ordinary button on the same node its press feel while it is interactable.
class ButtonClickAnimation final : public engine::Component,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler
{
public:
    ButtonClickAnimation(engine::Node& node, engine::Tweens& tweens)
        : Component(node), _button(node.GetComponent<engine::Button>()), _press(tweens, node)
    {
    }

    void OnPointerEnter(const engine::PointerEventData&) override
    {
        if (Interactable())
            _press.Press();
    }
    void OnPointerExit(const engine::PointerEventData&) override
    {
        if (Interactable())
            _press.Release();
    }

protected:
    void OnDisable() override { _press.CompleteRunning(); }

private:
    [[nodiscard]] bool Interactable() const { return _button.Alive() && _button->IsInteractable(); }

    engine::Handle<engine::Button> _button;
    PressScale _press;
};

} // namespace foundation
