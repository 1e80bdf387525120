/*
 * Keeps a count of holds on the input and switches the event system off while the count is above
 * zero. Every change of the count or of the native flag ends in UpdateSystem, so the event system
 * follows both.
 */
#include "shell/windows/InputManager.h"

#include "engine/ui/EventSystem.h"
#include "foundation/screens/BackButton.h"

#include <cassert>

namespace shell
{

InputManager::InputManager(engine::EventSystem& eventSystem, foundation::BackButton& backButton, float dragThreshold)
    : _eventSystem(eventSystem), _backButton(backButton), _dragThreshold(dragThreshold)
{
    UpdateSystem();
}

void InputManager::LockTouches()
{
    ++_blocker;
    _backButton.Disable();
    UpdateSystem();
}

void InputManager::UnlockTouches()
{
    assert(_blocker > 0 && "an unlock without its lock");
    --_blocker;
    _backButton.Enable();
    UpdateSystem();
}

void InputManager::UnlockAllTouches()
{
    _blocker = 0;
    _backButton.EnableAndClear();
    UpdateSystem();
}

void InputManager::SetNativeInteractable(bool interactable)
{
    _nativeInteractable = interactable;
    UpdateSystem();
}

void InputManager::UpdateSystem()
{
    // With two holds one unlock leaves _blocker at 1, so touches stay off unless the native flag
    // is set.
    _eventSystem.SetEnabled(_blocker == 0 || _nativeInteractable);
}

} // namespace shell
