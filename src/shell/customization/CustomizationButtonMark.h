#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/prefs/PrefsBool.h"

#include <functional>
#include <optional>

namespace engine
{
class Button;
class IPreferences;
class Tasks;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace game
{
class IInputLock;
}

namespace shell
{

class WindowsManager;

/// The table's customization button and its "new" mark, shown until the player first taps the button, for
/// ever after; the remote "customizationButtonLabel" decides whether it shows at all on a first run.
class CustomizationButtonMark final : public engine::Component
{
public:
    struct Needs
    {
        engine::Tasks& tasks;
        engine::IPreferences& preferences;
        WindowsManager& windows;
        game::IInputLock& input;
        foundation::AudioProvider* audio;
        std::function<bool()> labelDefault;      // the remote "customizationButtonLabel", true by default
        std::function<void()> stopHintAnimation; // the hint's demonstration on the table
        std::function<void()> screenOpened;      // the analytics popup "Customization"
    };

    CustomizationButtonMark(engine::Node& node, Needs needs, engine::Node& mark, engine::Button& button);

    void OnButtonClick();
    engine::Task<> OpenCustomizationWindow();

protected:
    void Start() override;

private:
    Needs _needs;
    engine::Node& _mark;
    engine::Button& _button;
    std::optional<foundation::PrefsBool> _markEnabled;
    engine::Subscription _markClick;
    engine::Subscription _openClick;
};

} // namespace shell
