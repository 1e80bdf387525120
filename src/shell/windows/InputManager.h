#pragma once

#include "bridge/nativeviews/INativeInput.h"
#include "foundation/ui/IDragThreshold.h"
#include "game/controller/IInputLock.h"

namespace engine
{
class EventSystem;
}

namespace foundation
{
class BackButton;
}

namespace shell
{

/// The one touch lock of the app: while any transition or animation holds it, the touch events and the back
/// key are off. An overlay view that must stay touchable keeps the touches on, not the back key.
class InputManager final : public game::IInputLock, public foundation::IDragThreshold, public bridge::INativeInput
{
public:
    static constexpr float DefaultDragThreshold = 10;

    InputManager(engine::EventSystem& eventSystem, foundation::BackButton& backButton,
                 float dragThreshold = DefaultDragThreshold);

    /// A hold of the lock for the guard's life; prefer it to the counted pair below.
    [[nodiscard]] game::InputLockGuard Hold() { return game::InputLockGuard(*this); }

    void LockTouches() override;
    /// Every call follows a `LockTouches` of the same flow.
    void UnlockTouches() override;
    /// Drops every hold and every stopper of the back key.
    void UnlockAllTouches();
    void SetNativeInteractable(bool interactable) override;

    [[nodiscard]] bool Unlocked() const override { return _blocker == 0; }
    [[nodiscard]] int Blocker() const { return _blocker; }
    [[nodiscard]] float DragThreshold() const override { return _dragThreshold; }

private:
    void UpdateSystem();

    engine::EventSystem& _eventSystem;
    foundation::BackButton& _backButton;
    float _dragThreshold;
    int _blocker = 0;
    bool _nativeInteractable = false;
};

} // namespace shell
