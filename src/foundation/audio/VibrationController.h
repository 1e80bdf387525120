#pragma once

#include "engine/services/IVibration.h"
#include "foundation/audio/IOpenScreens.h"
#include "foundation/audio/ISettingsSwitches.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace foundation
{

/// Short haptic pulses, each only with the vibration switch on.
class VibrationController
{
public:
    static constexpr int INPUT_TIME = 100; // ms
    static constexpr std::string_view INPUT_PATTERN = "0, 200, 200, 200, 200";
    static constexpr int INPUT_REPEAT = -1;

    VibrationController(engine::IVibration& vibration, ISettingsSwitches& settings, const IOpenScreens& screens)
        : _vibration(vibration), _settings(settings), _screens(screens)
    {
    }

    /// A light tap, left out while a window or an overlay view is open.
    void Pop();
    /// A firmer tap, for a move that worked.
    void Peek();
    /// Two short buzzes, for a move that did not.
    void Nope();

    void TapVibrate();
    void TapVibrateCustom();
    void TapVibratePattern();
    void TapCancelVibrate();

    /// Milliseconds parted by commas; blanks are ignored.
    [[nodiscard]] static std::vector<std::chrono::milliseconds> ParsePattern(std::string_view pattern);

private:
    [[nodiscard]] bool On() { return _settings.Vibration().Value(); }

    engine::IVibration& _vibration;
    ISettingsSwitches& _settings;
    const IOpenScreens& _screens;
};

} // namespace foundation
