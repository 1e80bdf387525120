#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/ui/PressScale.h"

#include <utility>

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
        if (!Interactable())
            return;
        _press.Press();
        _pressed = true;
    }
    /// A press is always let go, also when its click has just made the button unusable (a booster button is
    /// closed while its action runs), so that no button stays shrunk.
    void OnPointerExit(const engine::PointerEventData&) override
    {
        if (std::exchange(_pressed, false))
            _press.Release();
    }

protected:
    void OnDisable() override { _press.CompleteRunning(); }

private:
    [[nodiscard]] bool Interactable() const { return _button.Alive() && _button->IsInteractable(); }

    engine::Handle<engine::Button> _button;
    PressScale _press;
    bool _pressed = false;
};

} // namespace foundation
