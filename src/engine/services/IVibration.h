#pragma once

#include <chrono>
#include <vector>

namespace engine
{

/// The device's vibrator; on a device without one every call does nothing.
class IVibration
{
public:
    virtual ~IVibration() = default;

    [[nodiscard]] virtual bool HasVibrator() const = 0;
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    virtual void VibrateDefault() = 0;
    /// Alternating off and on times, starting with off; `repeat` is the index to loop back to, or -1.
    virtual void VibratePattern(const std::vector<std::chrono::milliseconds>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

} // namespace engine
