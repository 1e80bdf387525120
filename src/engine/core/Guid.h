#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace engine
{

/// A 128-bit identifier in the random (version 4) form.
class Guid
{
public:
    Guid() = default; // all zero

    /// Sets the version and variant bits over 128 random bits.
    static Guid FromRandomBits(std::uint64_t high, std::uint64_t low);
    /// Accepts the 36-character form, hexadecimal digits of either case.
    static std::optional<Guid> Parse(std::string_view text);

    /// 32 lower-case hexadecimal digits in groups 8-4-4-4-12 joined by hyphens.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] bool IsEmpty() const { return *this == Guid(); }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

/// Makes random GUIDs from a seed that the clock provides; one lives in the running engine.
class GuidSource
{
public:
    explicit GuidSource(std::uint64_t seed) : _random(seed) {}

    [[nodiscard]] Guid Next();

private:
    std::mt19937_64 _random;
};

} // namespace engine
