/*
 * Fades the auto-solve panel in and out and keeps two flags, one for the button being offered and
 * one for it having been pressed. A press first updates this state and then reaches the outside
 * listeners, so they already find Autosolving true and Activated false. Only ResetView clears the
 * pressed flag.
 */
#include "game/controller/AutoSolveController.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/VibrationController.h"

namespace game
{

AutoSolveController::AutoSolveController(engine::Node& node, engine::Tweens& tweens, engine::CanvasGroup& panel,
                                         engine::Button& button, foundation::AudioProvider& audio,
                                         foundation::VibrationController& vibration)
    : Component(node), _tweens(tweens), _panel(panel), _button(button), _audio(audio), _vibration(vibration)
{
}

void AutoSolveController::Start()
{
    ResetView();
    _click = _button.OnClick.Subscribe([this] {
        OnPressed();
        _pressed.Raise();
    });
}

void AutoSolveController::OnPressed()
{
    _audio.PlayCommon(foundation::Sounds::InterfaceClick);
    _vibration.Pop();
    _autosolving = true;
    Deactivate();
}

void AutoSolveController::Activate()
{
    _audio.PlayCommon(foundation::Sounds::AutoSolve);
    // The running fade is killed first, so that a fade-out does not work against this one.
    _animationTween.Kill();
    _activated = true;
    // The panel takes touches only once it is fully visible, although Activated is true from the
    // start of the fade.
    _animationTween = engine::Fade(_tweens, _panel, 1, FadeDuration).OnComplete([this] { SetTouchable(true); });
}

void AutoSolveController::Deactivate()
{
    // This also stops an unfinished fade-in, whose completion would make the panel touchable
    // again.
    _animationTween.Kill();
    _activated = false;
    SetTouchable(false); // at once, so a tap during the fade finds nothing
    _animationTween = engine::Fade(_tweens, _panel, 0, FadeDuration);
}

void AutoSolveController::ResetView()
{
    _animationTween.Kill();
    _panel.SetAlpha(0);
    SetTouchable(false);
    _activated = false;
    _autosolving = false;
}

void AutoSolveController::SetTouchable(bool touchable)
{
    _panel.SetInteractable(touchable);
    _panel.SetBlocksRaycasts(touchable);
}

} // namespace game
