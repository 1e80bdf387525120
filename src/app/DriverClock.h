#pragma once

#include "engine/services/IClock.h"

namespace app
{

/// The driver's hand-turned clock: time moves only when the driver runs frames, local time is UTC, and the
/// seeds follow from each other, so that a script gives the same game every time.
class DriverClock final : public engine::IClock
{
public:
    static constexpr std::uint64_t FirstSeed = 0x51ed2701;

    explicit DriverClock(engine::DateTime startUtc, std::uint64_t seeds = FirstSeed) : _start(startUtc), _seed(seeds) {}

    void Advance(double seconds) { _elapsed += seconds; }

    [[nodiscard]] double Monotonic() const override { return _elapsed; }
    [[nodiscard]] engine::DateTime UtcNow() const override;
    [[nodiscard]] std::chrono::minutes UtcOffset() const override { return {}; }
    [[nodiscard]] std::uint64_t RandomSeed() override;

private:
    engine::DateTime _start;
    double _elapsed = 0;
    std::uint64_t _seed;
};

} // namespace app
