/*
 * Appends values to a growing byte vector, lowest byte first, in the layout `BinaryReader`
 * decodes; floating-point values go out as their bit patterns.
 */
#include "foundation/io/BinaryWriter.h"

#include <bit>

namespace foundation
{

void BinaryWriter::Write(float value)
{
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::Write(double value)
{
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void BinaryWriter::Write(std::string_view text)
{
    Write7BitEncodedInt(static_cast<std::int32_t>(text.size()));
    for (const char c : text)
        WriteByte(static_cast<std::uint8_t>(c));
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value)
{
    // Unsigned, so the shift brings in zeros and the loop ends for negatives too: 300 becomes AC
    // 02, and -1 takes five bytes.
    auto rest = static_cast<std::uint32_t>(value);
    for (; rest >= 0x80; rest >>= 7)
        WriteByte(static_cast<std::uint8_t>(rest | 0x80));
    WriteByte(static_cast<std::uint8_t>(rest));
}

void BinaryWriter::WriteLittleEndian(std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace foundation
