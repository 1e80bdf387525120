#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace foundation
{

/// Writes the game's binary formats into memory: little-endian numbers, one-byte booleans, and texts as
/// their UTF-8 bytes behind a 7-bit variable-length byte count.
class BinaryWriter
{
public:
    void Write(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    void Write(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void Write(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void Write(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void Write7BitEncodedInt(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    void WriteLittleEndian(std::uint64_t value, int byteCount);

    std::vector<std::uint8_t> _bytes;
};

} // namespace foundation
