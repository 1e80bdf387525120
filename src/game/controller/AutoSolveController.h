#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine
{
class Button;
class CanvasGroup;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
class VibrationController;
} // namespace foundation

namespace game
{

/// The auto-solve button's panel. It is offered once every column card is face up; pressing it marks the
/// deal as auto-solved, which keeps the button away until the game view shows again.
class AutoSolveController final : public engine::Component
{
public:
    static constexpr double FadeDuration = 0.3;

    AutoSolveController(engine::Node& node, engine::Tweens& tweens, engine::CanvasGroup& panel, engine::Button& button,
                        foundation::AudioProvider& audio, foundation::VibrationController& vibration);

    void Activate();
    void Deactivate();
    /// Hidden, untouchable, and neither offered nor pressed.
    void ResetView();
    /// A further listener of the button, after its own.
    engine::Subscription Subscribe(std::function<void()> action) { return _pressed.Subscribe(std::move(action)); }

    [[nodiscard]] bool Activated() const { return _activated; }
    [[nodiscard]] bool Autosolving() const { return _autosolving; }

protected:
    void Start() override;

private:
    void OnPressed();
    void SetTouchable(bool touchable);

    engine::Tweens& _tweens;
    engine::CanvasGroup& _panel;
    engine::Button& _button;
    foundation::AudioProvider& _audio;
    foundation::VibrationController& _vibration;
    engine::Tween _animationTween;
    engine::Event<> _pressed;
    engine::Subscription _click;
    bool _activated = false;
    bool _autosolving = false;
};

} // namespace game
