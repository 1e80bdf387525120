/*
 * Turns presses and releases on the switch into on/off changes and plays the knob's tweens. The
 * pointer handlers only resize the knob and store the release; Update judges it later through
 * Evaluate, which calls SetActive. SetActive is where a change is heard, raised as an event and
 * animated, while Initialize and OnEnable go through ShowAtOnce to reach the same end state
 * without sound or event.
 */
#include "foundation/ui/ToggleLikeIos.h"

#include "engine/core/FrameTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/ui/RectAxisTweens.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace foundation
{

ToggleLikeIos::ToggleLikeIos(engine::Node& node, engine::RectTransform& checkmark, engine::Graphic& onGraphic,
                             engine::Graphic& offGraphic, engine::Tweens& tweens, AudioProvider& audio,
                             const ToggleLook& look)
    : Component(node),
      _checkmark(checkmark),
      _onGraphic(onGraphic),
      _offGraphic(offGraphic),
      _tweens(tweens),
      _audio(audio),
      _look(look)
{
}

void ToggleLikeIos::Initialize(PrefsBool& prefsBool, const IDragThreshold& inputManager)
{
    // The handler keeps a reference to the preference, which must outlive the subscription.
    _binding = OnActiveChange.Subscribe([&prefsBool](bool active) { prefsBool.Set(active); });
    // Set directly rather than through SetActive, so loading the stored value neither clicks nor
    // writes it back.
    _active = prefsBool.Value();
    _inputManager = &inputManager;
    ShowAtOnce();
}

void ToggleLikeIos::SetActive(bool active)
{
    if (active == _active)
        return;
    _audio.PlayCommon(Sounds::InterfaceClick);
    // Stored before the event is raised, so a handler that reads Active() sees the new state.
    _active = active;
    OnActiveChange.Raise(active);
    Animate(active);
}

void ToggleLikeIos::OnPointerDown(const engine::PointerEventData&)
{
    Widen(_look.checkMarkOriginalSize + _look.checkMarkResize);
}

void ToggleLikeIos::OnPointerUp(const engine::PointerEventData& data)
{
    Widen(_look.checkMarkOriginalSize);
    _release = data;
    _releaseSeen = false;
}

void ToggleLikeIos::Update(const engine::FrameTime& time)
{
    if (!_release)
        return;
    // The first Update after a release only sets the flag; the next one evaluates.
    if (!std::exchange(_releaseSeen, true))
        return; // the release's own frame
    const auto release = _release.value();
    _release.reset();
    Evaluate(release, time.unscaledTime);
}

void ToggleLikeIos::Evaluate(const engine::PointerEventData& release, double now)
{
    const glm::vec2 d = release.position - release.pressPosition;
    const double held = now - release.pressTime;
    // Until Initialize has run the threshold is 0, so no release counts as a tap.
    const float threshold = _inputManager ? _inputManager->DragThreshold() : 0;
    const float distance2 = glm::dot(d, d);
    if (distance2 < threshold * threshold)
    {
        // A press held longer without moving changes nothing.
        if (held < CLICK_TIME)
            SetActive(!_active);
        return;
    }
    // The cosine of the angle to the x axis: a drag of (30, 40) has length 50 and gives 0.6, which
    // turns the switch on; (30, 60) gives about 0.45, too steep to count.
    const float cosine = d.x / std::sqrt(distance2);
    if (cosine > DIRECTION_THRESHOLD)
        SetActive(true);
    else if (cosine < -DIRECTION_THRESHOLD)
        SetActive(false);
}

engine::Tween ToggleLikeIos::Widen(float width)
{
    return DOSizeDeltaX(_tweens, _checkmark, width, _look.duration);
}

void ToggleLikeIos::Animate(bool on)
{
    const float end = on ? 1.0F : 0.0F;
    const double duration = _look.duration;
    auto sequence = _tweens.NewSequence();
    if (on)
        sequence.Join(Widen(_look.checkMarkOriginalSize));
    // Anchors and pivot move together to 0 or 1 while the anchored x goes to 0, which leaves the
    // knob flush with that end whatever the track's width.
    sequence.Join(DOAnchorMinX(_tweens, _checkmark, end, duration))
        .Join(DOAnchorMaxX(_tweens, _checkmark, end, duration))
        .Join(_tweens
                  .To<float>([this] { return _checkmark.Pivot().x; },
                             [this](float x) {
                                 _checkmark.SetPivot({x, _checkmark.Pivot().y});
                             },
                             end, duration)
                  .SetTarget(_checkmark.GetNode().Watch()))
        .Join(engine::MoveAnchoredX(_tweens, _checkmark, 0, duration))
        .Join(engine::Fade(_tweens, _onGraphic, end, duration))
        .Join(engine::Fade(_tweens, _offGraphic, 1 - end, duration));
    sequence.SetTarget(_checkmark.GetNode().Watch());
}

void ToggleLikeIos::ShowAtOnce()
{
    // Running tweens are dropped where they stand, then a fresh set is started and completed at
    // once, so the end state is defined in Animate alone.
    KillTweens(false);
    Animate(_active);
    KillTweens(true);
}

void ToggleLikeIos::KillTweens(bool complete)
{
    _tweens.Kill(_checkmark.GetNode().Watch(), complete);
    _tweens.Kill(_onGraphic.Watch(), complete);
    _tweens.Kill(_offGraphic.Watch(), complete);
}

} // namespace foundation
