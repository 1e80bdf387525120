#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/prefs/PrefsBool.h"
#include "foundation/ui/IDragThreshold.h"
#include "foundation/ui/Theme.h"

#include <optional>

namespace foundation
{

/// The on/off switch of the settings: a knob that slides between the ends of a track. A quick tap flips it,
/// a swipe sets it by its direction; the knob widens while pressed.
class ToggleLikeIos final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler
{
public:
    static constexpr float CLICK_TIME = 0.2F;
    static constexpr float DIRECTION_THRESHOLD = 0.5F;

    ToggleLikeIos(engine::Node& node, engine::RectTransform& checkmark, engine::Graphic& onGraphic,
                  engine::Graphic& offGraphic, engine::Tweens& tweens, AudioProvider& audio, const ToggleLook& look);

    [[nodiscard]] bool Active() const { return _active; }
    engine::Event<bool> OnActiveChange;

    /// Binds the switch to a preference: a change is stored in it, and the switch shows its value at once.
    void Initialize(PrefsBool& prefsBool, const IDragThreshold& inputManager);
    /// Flips to the state with a click and the animation; nothing when it is there already.
    void SetActive(bool active);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void OnEnable() override { ShowAtOnce(); }
    void OnDisable() override { KillTweens(false); }
    void Update(const engine::FrameTime& time) override;

private:
    void Animate(bool on);
    void ShowAtOnce();
    void KillTweens(bool complete);
    void Evaluate(const engine::PointerEventData& release, double now);
    engine::Tween Widen(float width);

    engine::RectTransform& _checkmark;
    engine::Graphic& _onGraphic;
    engine::Graphic& _offGraphic;
    engine::Tweens& _tweens;
    AudioProvider& _audio;
    ToggleLook _look;
    bool _active = false;
    const IDragThreshold* _inputManager = nullptr;
    engine::Subscription _binding;
    std::optional<engine::PointerEventData> _release; // evaluated in the frame after the release
    bool _releaseSeen = false;
};

} // namespace foundation
