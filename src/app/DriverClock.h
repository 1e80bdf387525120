#pragma once

#include "engine/services/IClock.h"

namespace app
{

/// The driver's hand-turned clock: time moves only when the driver runs frames, local time is UTC unless the
/// clock is zoned, and the seeds follow from each other, so that a script gives the same game every time.
class DriverClock final : public engine::IClock
{
public:
    static constexpr std::uint64_t FirstSeed = 0x51ed2701;

    /// `zoned`: local time follows the rules of the process's time zone (the TZ variable), daylight saving
    /// included, at the clock's own moment.
    explicit DriverClock(engine::DateTime startUtc, std::uint64_t seeds = FirstSeed, bool zoned = false)
        : _start(startUtc), _seed(seeds), _zoned(zoned)
    {
    }

    /// The process zone's offset from UTC at the moment `utc`.
    [[nodiscard]] static std::chrono::minutes ZoneOffsetAt(engine::DateTime utc);
    /// The moment at which the process zone's clocks show `local`: the first, when a change back shows that
    /// time twice; for a time that a change forward skips, with the offset from before the change.
    [[nodiscard]] static engine::DateTime ZoneLocalToUtc(engine::DateTime local);

    void Advance(double seconds) { _elapsed += seconds; }

    [[nodiscard]] double Monotonic() const override { return _elapsed; }
    [[nodiscard]] engine::DateTime UtcNow() const override;
    [[nodiscard]] std::chrono::minutes UtcOffset() const override;
    [[nodiscard]] std::uint64_t RandomSeed() override;

private:
    engine::DateTime _start;
    double _elapsed = 0;
    std::uint64_t _seed;
    bool _zoned;
};

} // namespace app
