/*
 * Answers the engine's vibration calls with nothing: HasVibrator reports false, and each request
 * to vibrate or to cancel returns without doing anything.
 */
#pragma once

#include "engine/services/IVibration.h"

namespace platform::desktop
{

/// A desktop has no vibrator.
class NoVibration final : public engine::IVibration
{
public:
    [[nodiscard]] bool HasVibrator() const override { return false; }
    void Vibrate(std::chrono::milliseconds) override {}
    void VibrateDefault() override {}
    void VibratePattern(const std::vector<std::chrono::milliseconds>&, int) override {}
    void Cancel() override {}
};

} // namespace platform::desktop
