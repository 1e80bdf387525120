#pragma once

#include "engine/core/DateTime.h"
#include "engine/services/IClock.h"

#include <chrono>
#include <cstdint>

namespace support
{

/// A clock turned by hand: time stands still until the test advances it, and the seeds count up from a start.
class ManualClock final : public engine::IClock
{
public:
    explicit ManualClock(engine::DateTime utcNow = engine::DateTime::FromParts(2026, 3, 28, 9, 0, 0,
                                                                               engine::DateTimeKind::Utc),
                         std::chrono::minutes utcOffset = {}, std::uint64_t firstSeed = 1)
        : _utcNow(utcNow), _utcOffset(utcOffset), _nextSeed(firstSeed)
    {
    }

    [[nodiscard]] double Monotonic() const override { return _monotonic; }
    [[nodiscard]] engine::DateTime UtcNow() const override { return _utcNow; }
    [[nodiscard]] std::chrono::minutes UtcOffset() const override { return _utcOffset; }
    [[nodiscard]] std::uint64_t RandomSeed() override { return _nextSeed++; }

    /// Moves the monotonic clock and the wall clock on together.
    void Advance(double seconds);
    /// Sets the wall clock alone, as when the user changes the date; the monotonic clock does not jump.
    void SetUtcNow(engine::DateTime utcNow) { _utcNow = utcNow.WithKind(engine::DateTimeKind::Utc); }
    void SetUtcOffset(std::chrono::minutes offset) { _utcOffset = offset; }

private:
    double _monotonic = 0;
    engine::DateTime _utcNow;
    std::chrono::minutes _utcOffset;
    std::uint64_t _nextSeed;
};

} // namespace support
