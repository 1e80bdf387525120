/*
 * Builds, parses and prints 16-byte identifiers kept most significant byte first, so the text
 * reads in byte order. Parse and ToString keep to the same hyphen layout, one by text positions
 * and the other by byte indices. GuidSource feeds two 64-bit draws to FromRandomBits, which
 * overwrites six of those bits.
 */
#include "engine/core/Guid.h"

#include <algorithm>
#include <charconv>

namespace engine
{

namespace
{

constexpr std::array<std::size_t, 4> HyphenBefore{4, 6, 8, 10}; // byte indices
constexpr std::array<std::size_t, 4> HyphenAt{8, 13, 18, 23};   // text positions
constexpr std::size_t TextLength = 36;

void Spread(std::uint64_t bits, std::uint8_t* bytes)
{
    // Shifts run 56, 48, down to 0, so the result does not depend on the machine's byte order.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
}

bool IsHyphenAt(std::size_t position)
{
    return std::ranges::find(HyphenAt, position) != HyphenAt.end();
}

} // namespace

Guid Guid::FromRandomBits(std::uint64_t high, std::uint64_t low)
{
    Guid guid;
    Spread(high, guid._bytes.data());
    Spread(low, guid._bytes.data() + 8);
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0F) | 0x40); // version 4
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3F) | 0x80); // the standard variant
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (text.size() != TextLength)
        return std::nullopt;
    Guid guid;
    std::size_t byte = 0;
    // Steps one character over a hyphen and two over a digit pair: 6, 8, 9, 11, 13.
    for (std::size_t i = 0; i < TextLength; i += IsHyphenAt(i) ? 1 : 2)
    {
        if (IsHyphenAt(i) != (text[i] == '-'))
            return std::nullopt;
        const auto* digits = text.data() + i;
        // Parsing stops at the first character that is not a digit, so "4g" ends one short and is
        // refused.
        if (!IsHyphenAt(i) && std::from_chars(digits, digits + 2, guid._bytes[byte++], 16).ptr != digits + 2)
            return std::nullopt;
    }
    return guid;
}

std::string Guid::ToString() const
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(TextLength);
    for (std::size_t i = 0; i < _bytes.size(); ++i)
    {
        if (std::ranges::find(HyphenBefore, i) != HyphenBefore.end())
            text += '-';
        text += Digits[_bytes[i] >> 4];
        text += Digits[_bytes[i] & 0x0F];
    }
    return text;
}

Guid GuidSource::Next()
{
    // Drawn in its own statement because argument evaluation order is unspecified; a seed thus
    // gives a fixed sequence.
    const auto high = _random();
    return Guid::FromRandomBits(high, _random());
}

} // namespace engine
