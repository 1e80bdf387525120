#pragma once

#include "engine/core/DateTime.h"

#include <chrono>

namespace bridge
{

/// The clock readings the bridge and the backend need; the platform supplies them, a test turns them.
class ITimeSource
{
public:
    virtual ~ITimeSource() = default;
    /// Seconds of a monotonic clock that runs in real time.
    [[nodiscard]] virtual double MonotonicSeconds() const = 0;
    [[nodiscard]] virtual engine::DateTime UtcNow() const = 0;
    [[nodiscard]] virtual std::chrono::local_seconds LocalNow() const = 0;
};

} // namespace bridge
