#pragma once

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "foundation/collections/SharedRandom.h"
#include "foundation/ui/PressScale.h"

namespace foundation
{

/// The parts of a golden button, made by its layout.
struct GoldenButtonParts
{
    engine::Button& button;
    engine::Graphic& blickImage; // the shine that sweeps across
    engine::CanvasGroup& canvasGroup;
    engine::Text& buttonText;
    engine::EaseCurve curveFade;
    engine::EaseCurve curvePosition;
    float durability; // seconds of one sweep: the theme's golden sweep
};

/// The gold main-action button: a shine sweeps across it every few seconds while it can be pressed, and it
/// shows half faded while it cannot.
class GoldenButton final : public engine::Component,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler
{
public:
    GoldenButton(engine::Node& node, GoldenButtonParts parts, engine::Tweens& tweens, SharedRandom& random);

    [[nodiscard]] engine::Event<>& onClick() { return _parts.button.OnClick; }
    [[nodiscard]] engine::Text& ButtonText() { return _parts.buttonText; }
    [[nodiscard]] engine::Button& Button() { return _parts.button; }
    [[nodiscard]] engine::Node& BlickImage() { return _parts.blickImage.GetNode(); }

    [[nodiscard]] bool interactable() const { return _interactable; }
    void interactable(bool value);

    void OnPointerEnter(const engine::PointerEventData&) override;
    void OnPointerExit(const engine::PointerEventData&) override;

    /// One sweep of the shine.
    void BlickOnce();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPass(double delay);
    engine::Tween Sweep();

    GoldenButtonParts _parts;
    engine::Tweens& _tweens;
    SharedRandom& _random;
    PressScale _press;
    engine::Sequence _tweenBlick;
    bool _interactable = true;
};

} // namespace foundation
