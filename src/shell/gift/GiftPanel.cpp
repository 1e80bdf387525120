/*
 * Plays the last step of the progress bar after a win and, when that step fills the bar, pulses
 * the box and raises RequiredLevelsCompleted. SetGiftProgress has to run before
 * StartProgressBarAnimation, because it leaves the bar one step behind and FillStep reads its
 * target from the bar itself. Control passes through tween callbacks, from the delay to FillStep
 * and on to PulseBox, while _locksAsked counts the touch locks still held.
 */
#include "shell/gift/GiftPanel.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"

#include <fmt/format.h>

#include <algorithm>

namespace shell
{

GiftPanel::GiftPanel(engine::Node& node, Parts parts, engine::Tweens& tweens, foundation::AudioProvider* audio)
    : Component(node), _parts(parts), _tweens(tweens), _audio(audio)
{
}

void GiftPanel::OnEnable()
{
    _parts.progressBar.SetRange(0, RequiredLevels);
    auto& rays = _parts.godRays.GetNode().Rect();
    rays.SetLocalEulerAngles({0, 0, 0});
    _rays = engine::Rotate(_tweens, rays, {0, 0, 180}, 5).SetEase(engine::Ease::Linear).SetLoops(-1).SetTarget(Watch());
}

void GiftPanel::OnDisable()
{
    _rays.Kill();
    _steps.Kill();
    // Killing the steps also drops the callbacks that would have unlocked, so the locks still
    // counted are given back here; during the last fill there are two.
    while (_locksAsked > 0)
        AskLock(false);
}

void GiftPanel::AskLock(bool locked)
{
    _locksAsked += locked ? 1 : -1;
    OnAbleToLockTouches.Raise(locked);
}

void GiftPanel::SetGiftProgress(int completedLevels)
{
    // One completed deal shows 0/3 and three show 2/3. The cap keeps five at 2/3 as well, so
    // FillStep still has a step to fill.
    ShowProgress(std::min(completedLevels - 1, RequiredLevels - 1));
}

void GiftPanel::ShowProgress(int value)
{
    _parts.progressBar.SetValueWithoutNotify(static_cast<float>(value));
    _parts.completedLevelsProgress.SetText(fmt::format("{}/{}", value, RequiredLevels));
}

void GiftPanel::StartProgressBarAnimation()
{
    _parts.canvas.SetAlpha(0);
    engine::Fade(_tweens, _parts.canvas, 1, 1).SetTarget(Watch());
    _steps = _tweens.NewSequence()
                 .AppendCallback([this] { AskLock(true); })
                 .AppendInterval(LOAD_PROGRESSBAR_DELAY)
                 .AppendCallback([this] { FillStep(); })
                 .SetTarget(Watch());
}

void GiftPanel::FillStep()
{
    if (_audio)
        _audio->PlayEffect(foundation::Sounds::GiftProgressBarFill);
    auto& bar = _parts.progressBar;
    const int value = static_cast<int>(bar.Value()) + 1;
    _parts.completedLevelsProgress.SetText(fmt::format("{}/{}", value, RequiredLevels));
    const bool last = value == RequiredLevels;
    // The last step takes a second lock, so the count runs 1, 2, 1: the end of the fill gives one
    // back and the other lasts through the pulse.
    if (last)
        AskLock(true);
    _tweens
        .To<float>([&bar] { return bar.Value(); }, [&bar](float v) { bar.SetValueWithoutNotify(v); },
                   static_cast<float>(value), LOAD_PROGRESSBAR_DURATION)
        .OnComplete([this, last] {
            AskLock(false);
            if (last)
                PulseBox();
        })
        .SetTarget(Watch());
}

/// Two linear punches of the box, then the panel's part is done.
void GiftPanel::PulseBox()
{
    auto& box = _parts.giftBox.GetNode().Rect();
    auto punch = [&] {
        return engine::PunchScale(_tweens, box, {0.04F, 0.04F, 0.04F}, 0.4, 2, 1).SetEase(engine::Ease::Linear);
    };
    _steps = _tweens.NewSequence()
                 .Append(punch())
                 .Append(punch())
                 .AppendCallback([this] {
                     // Unlocking comes before the event, so its listeners start with no lock of
                     // this panel outstanding.
                     AskLock(false);
                     RequiredLevelsCompleted.Raise();
                 })
                 .SetTarget(Watch());
}

} // namespace shell
