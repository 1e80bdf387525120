/*
 * Runs the customization button: every tap opens the window, and the first tap also retires the
 * "new" mark for good. Start reads the stored flag and attaches up to two click handlers, one for
 * the mark and one for the window. The flag lives in the preferences, so a retired mark stays
 * hidden in later runs.
 */
#include "shell/customization/CustomizationButtonMark.h"

#include "engine/async/Tasks.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioProvider.h"
#include "game/controller/IInputLock.h"
#include "shell/customization/CustomizationWindow.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

CustomizationButtonMark::CustomizationButtonMark(engine::Node& node, Needs needs, engine::Node& mark,
                                                 engine::Button& button)
    : Component(node), _needs(std::move(needs)), _mark(mark), _button(button)
{
}

/// Setting the mark to its own value writes the first default, so a later remote change cannot bring it back.
void CustomizationButtonMark::Start()
{
    _markEnabled.emplace(_needs.preferences, "mark_enabled", _needs.labelDefault ? _needs.labelDefault() : true);
    _markEnabled->Set(_markEnabled->Value());
    const bool enabled = _markEnabled->Value();
    _mark.SetActive(enabled);
    // Once the mark is retired there is nothing left to clear, so only the opening handler is
    // attached.
    if (enabled)
        _markClick = _button.OnClick.Subscribe([this] { OnButtonClick(); });
    _openClick = _button.OnClick.Subscribe([this] { _needs.tasks.Forget(OpenCustomizationWindow()); });
}

void CustomizationButtonMark::OnButtonClick()
{
    _markClick = {};
    _mark.SetActive(false);
    // The flag exists only after Start, and this public method can be called before it.
    if (_markEnabled)
        _markEnabled->Set(false);
}

engine::Task<> CustomizationButtonMark::OpenCustomizationWindow()
{
    // The guard lives in the coroutine's frame, so it is held across the await until the hint has
    // been stopped.
    const auto lock = game::InputLockGuard(_needs.input);
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
    if (_needs.screenOpened)
        _needs.screenOpened();
    co_await _needs.windows.OpenWindow<CustomizationWindow>();
    if (_needs.stopHintAnimation)
        _needs.stopHintAnimation();
}

} // namespace shell
