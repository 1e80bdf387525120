#pragma once

#include <cstdint>
#include <string>

namespace foundation
{
class BinaryReader;
class BinaryWriter;
} // namespace foundation

namespace shell
{

/// One day of the calendar: a deal seed stored with it (0 when never set) and whether its daily deal is won.
struct DayData
{
    static constexpr std::uint8_t Version = 0;

    std::int32_t seed = 0;
    bool isCompleted = false;

    /// The version byte, the seed and the flag.
    void Save(foundation::BinaryWriter& writer) const;
    void Load(foundation::BinaryReader& reader);
    /// "seed-True" or "seed-False".
    [[nodiscard]] std::string ToString() const;
};

} // namespace shell
