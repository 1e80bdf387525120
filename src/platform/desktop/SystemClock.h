#pragma once

#include "engine/services/IClock.h"

#include <random>

namespace platform::desktop
{

/// The machine's clocks and a seed source from the operating system's randomness.
class SystemClock final : public engine::IClock
{
public:
    [[nodiscard]] double Monotonic() const override;
    [[nodiscard]] engine::DateTime UtcNow() const override;
    [[nodiscard]] std::chrono::minutes UtcOffset() const override;
    [[nodiscard]] std::uint64_t RandomSeed() override;

private:
    std::random_device _random;
};

} // namespace platform::desktop
