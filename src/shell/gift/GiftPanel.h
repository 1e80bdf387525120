#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine
{
class CanvasGroup;
class Image;
class Slider;
class Text;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace shell
{

/// The gift's progress on the win window: "n/3" and a bar that starts one step behind and fills the step of
/// the deal just won; at the third the box pulses and the reward window is asked for.
class GiftPanel final : public engine::Component
{
public:
    static constexpr double LOAD_PROGRESSBAR_DELAY = 2.5;
    static constexpr double LOAD_PROGRESSBAR_DURATION = 0.3;
    static constexpr int RequiredLevels = 3;

    struct Parts
    {
        engine::Text& completedLevelsProgress;
        engine::Slider& progressBar;
        engine::CanvasGroup& canvas;
        engine::Image& godRays;
        engine::Image& giftBox;
    };

    GiftPanel(engine::Node& node, Parts parts, engine::Tweens& tweens, foundation::AudioProvider* audio);

    void SetGiftProgress(int completedLevels);
    /// The fade-in and the wait before the bar moves start together.
    void StartProgressBarAnimation();

    engine::Event<> RequiredLevelsCompleted;
    /// True asks the owner to lock touch input, false to unlock it.
    engine::Event<bool> OnAbleToLockTouches;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProgress(int value);
    void AskLock(bool locked);
    void FillStep();
    void PulseBox();

    Parts _parts;
    engine::Tweens& _tweens;
    foundation::AudioProvider* _audio;
    engine::Tween _rays;
    engine::Sequence _steps;
    int _locksAsked = 0; // given back when the panel goes mid-animation
};

} // namespace shell
