/*
 * Decodes little-endian numbers, length-prefixed texts and raw byte runs from a borrowed span,
 * moving one shared position forward. Bounds are checked through `Need` before the span is
 * touched, and a shortfall throws `BinaryReadError`. Values must be read in the order they were
 * written, since the position only moves forward.
 */
#include "foundation/io/BinaryReader.h"

#include <fmt/format.h>

#include <bit>

namespace foundation
{

std::uint8_t BinaryReader::ReadByte()
{
    Need(1);
    return _bytes[_position++];
}

float BinaryReader::ReadSingle()
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}

double BinaryReader::ReadDouble()
{
    return std::bit_cast<double>(ReadLittleEndian(8));
}

std::string BinaryReader::ReadString()
{
    const auto length = Read7BitEncodedInt();
    if (length < 0)
        throw BinaryReadError(fmt::format("a text of negative length {}", length));
    // Checked before the string is built, so a huge claimed length throws instead of allocating.
    Need(static_cast<std::size_t>(length));
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), static_cast<std::size_t>(length));
    _position += static_cast<std::size_t>(length);
    return text;
}

std::int32_t BinaryReader::Read7BitEncodedInt()
{
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7)
    {
        const auto byte = ReadByte();
        // The fifth byte supplies bits 28 to 31, so only its low four bits fit; a continuation bit
        // here also fails this test. Shorter case: AC 02 gives 44 + (2 << 7) = 300.
        if (shift == 28 && byte > 0x0F)
            throw BinaryReadError("a 7-bit encoded number longer than 32 bits");
        value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return static_cast<std::int32_t>(value);
    }
    throw BinaryReadError("a 7-bit encoded number longer than 32 bits");
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count)
{
    Need(count);
    const auto start = _bytes.begin() + static_cast<std::ptrdiff_t>(_position);
    _position += count;
    return {start, start + static_cast<std::ptrdiff_t>(count)};
}

std::int32_t BinaryReader::ReadCount(std::size_t minItemBytes)
{
    const auto count = ReadInt32();
    if (count <= 0)
        return 0;
    // The product is taken in 64 bits, so a large count cannot wrap past the check.
    if (static_cast<std::uint64_t>(count) * minItemBytes > Remaining())
        throw BinaryReadError(fmt::format("a count of {} with {} bytes left", count, Remaining()));
    return count;
}

void BinaryReader::Need(std::size_t count) const
{
    if (count > Remaining())
        throw BinaryReadError(fmt::format("{} bytes wanted, {} left", count, Remaining()));
}

std::uint64_t BinaryReader::ReadLittleEndian(int byteCount)
{
    Need(static_cast<std::size_t>(byteCount));
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value |= std::uint64_t{_bytes[_position++]} << (8 * i);
    return value;
}

} // namespace foundation
