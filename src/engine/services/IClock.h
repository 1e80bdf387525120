#pragma once

#include "engine/core/DateTime.h"

#include <chrono>
#include <cstdint>

namespace engine
{

/// Where the engine's time and chance come from. The platform reads the system; a test turns a hand-held clock, so
/// that an hour or a month passes in milliseconds and every run gives the same result.
class IClock
{
public:
    virtual ~IClock() = default;

    /// Seconds on a clock that never jumps, from an arbitrary origin.
    [[nodiscard]] virtual double Monotonic() const = 0;
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
    /// The device's offset from UTC now (local = UTC + offset).
    [[nodiscard]] virtual std::chrono::minutes UtcOffset() const = 0;
    /// A fresh seed for a random generator; every call gives another.
    [[nodiscard]] virtual std::uint64_t RandomSeed() = 0;

    [[nodiscard]] DateTime LocalNow() const { return UtcNow().ToLocal(UtcOffset()); }
};

} // namespace engine
