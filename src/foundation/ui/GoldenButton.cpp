/*
 * Drives the gold button's look: an endless sequence, started on enable and killed on disable,
 * sends the shine across in sweeps of their own. Pointer enter and exit play the shared press
 * scaling while the canvas group is interactable, and the property setter drives that same group.
 */
#include "foundation/ui/GoldenButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/NodeTweens.h"

namespace foundation
{

namespace
{
constexpr float SweepFrom = -145;
constexpr float SweepTo = 145;
constexpr double PassInterval = 3;
} // namespace

GoldenButton::GoldenButton(engine::Node& node, GoldenButtonParts parts, engine::Tweens& tweens, SharedRandom& random)
    : Component(node), _parts(std::move(parts)), _tweens(tweens), _random(random), _press(tweens, node)
{
}

void GoldenButton::interactable(bool value)
{
    _interactable = value;
    _parts.canvasGroup.SetInteractable(value);
    _parts.canvasGroup.SetAlpha(value ? 1.0F : 0.5F);
}

void GoldenButton::OnPointerEnter(const engine::PointerEventData&)
{
    if (_parts.canvasGroup.Interactable())
        _press.Press();
}

void GoldenButton::OnPointerExit(const engine::PointerEventData&)
{
    if (_parts.canvasGroup.Interactable())
        _press.Release();
}

void GoldenButton::OnEnable()
{
    // The first wait is drawn at random, so buttons enabled together need not shine in step.
    StartPass(_random.Range(2, 4));
}

void GoldenButton::OnDisable()
{
    _press.CompleteRunning();
    _tweenBlick.Kill();
}

// Plays whatever the button's state, and unlike the sweeps of the pass it is not marked as
// decoration.
void GoldenButton::BlickOnce()
{
    Sweep();
}

/// After the first wait, an endless decoration: every few seconds the shine sweeps once when the button can be
/// pressed. Neither the pass nor its sweeps keep the game from coming to rest.
void GoldenButton::StartPass(double delay)
{
    _tweenBlick = _tweens.NewSequence();
    _tweenBlick.SetDelay(delay).SetTarget(Watch()).SetLoops(-1);
    _tweenBlick.AppendCallback([this] {
        if (_parts.button.IsInteractable())
            Sweep().SetDecoration();
    });
    // The callback does not wait for its sweep, so the interval covers it: with a 0.6 s sweep, one
    // starts every 3.6 s.
    _tweenBlick.AppendInterval(_parts.durability + PassInterval);
}

engine::Tween GoldenButton::Sweep()
{
    auto& shine = _parts.blickImage;
    auto& rect = shine.GetNode().Rect();
    auto move = engine::MoveAnchoredX(_tweens, rect, SweepTo, _parts.durability);
    move.From(SweepFrom).SetEase(_parts.curvePosition);
    auto fade = engine::Fade(_tweens, shine, 1, _parts.durability);
    fade.From(0.0F).SetEase(_parts.curveFade);
    auto pass = _tweens.NewSequence();
    // The shine's node is on just for the sweep, while move and fade run side by side.
    pass.AppendCallback([&shine] { shine.GetNode().SetActive(true); }).Append(move).Join(fade).AppendCallback([&shine] {
        shine.GetNode().SetActive(false);
    });
    return pass.AsTween();
}

} // namespace foundation
