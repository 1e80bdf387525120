#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace foundation
{

/// What a reader throws when the data ends early or claims more than it holds. The file loaders catch it
/// and answer false; it never leaves them.
class BinaryReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reads what `BinaryWriter` writes, from bytes it does not own. No count or length read from the data
/// can make it allocate more than the bytes that are left: damaged or hostile files fail, cheaply.
class BinaryReader
{
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    explicit BinaryReader(std::vector<std::uint8_t>&&) = delete; // the reader would outlive its bytes

    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint8_t ReadByte();
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
    float ReadSingle();
    double ReadDouble();
    std::string ReadString();
    std::int32_t Read7BitEncodedInt();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);

    /// A 32-bit item count, checked against what is left: each item takes at least `minItemBytes`.
    /// A negative count reads as none.
    std::int32_t ReadCount(std::size_t minItemBytes);

    [[nodiscard]] std::size_t Remaining() const { return _bytes.size() - _position; }

private:
    void Need(std::size_t count) const;
    std::uint64_t ReadLittleEndian(int byteCount);

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

} // namespace foundation
