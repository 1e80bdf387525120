/*
 * Fixes the byte layout that the binary writer produces and the reader accepts, number by number.
 * Writer tests compare against literal bytes, round trips check that the reader takes them back in
 * the same order, and damaged input must end in a BinaryReadError. The format carries no type
 * marks, so reads have to mirror the writes exactly.
 */
#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace foundation
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

TEST(BinaryWriter, WritesLittleEndianNumbersAndLengthPrefixedTexts)
{
    BinaryWriter writer;
    writer.Write(std::int32_t{-2});
    writer.Write(true);
    // A string literal converts to bool more readily than to a string class. The bytes 2, 'a', 'b'
    // therefore also prove that it is written as text and not as a single 1.
    writer.Write("ab");
    writer.Write(std::int64_t{0x0102030405060708});
    // 1.0F has the bits 0x3F800000, which come out lowest byte first as 0, 0, 0x80, 0x3F.
    writer.Write(1.0F);
    EXPECT_EQ(writer.Bytes(),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 1, 2, 'a', 'b', 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0x80, 0x3F}));
}

TEST(BinaryWriter, WritesTheTextLengthInSevenBitGroupsLowFirst)
{
    // Each byte holds seven bits, and its top bit says that more follow. 300 has the low group 44,
    // written as 44 + 128 = 0xAC, and then 300 / 128 = 2. -1 is taken as 32 set bits: four full
    // groups cover 28 of them and the last byte holds the other four, 0x0F.
    const std::vector<std::pair<std::int32_t, Bytes>> cases{
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const auto& [value, bytes] : cases)
    {
        BinaryWriter writer;
        writer.Write7BitEncodedInt(value);
        EXPECT_EQ(writer.Bytes(), bytes) << value;
        BinaryReader reader(writer.Bytes());
        EXPECT_EQ(reader.Read7BitEncodedInt(), value);
    }
    BinaryWriter writer;
    writer.Write(std::string(200, 'x'));
    // The length 200 needs two prefix bytes, 72 + 128 = 0xC8 and then 1, so 2 + 200 bytes are
    // written.
    EXPECT_EQ(writer.Bytes().size(), 202U);
    EXPECT_EQ(writer.Bytes()[0], 0xC8);
    EXPECT_EQ(writer.Bytes()[1], 0x01);
}

TEST(BinaryReader, ReadsBackWhatTheWriterWrote)
{
    BinaryWriter writer;
    writer.Write(std::numeric_limits<std::int32_t>::min());
    writer.Write(false);
    writer.Write("Grüße");
    writer.Write(std::int64_t{-5});
    writer.Write(2.5);
    writer.WriteByte(200);
    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadString(), "Grüße");
    EXPECT_EQ(reader.ReadInt64(), -5);
    EXPECT_EQ(reader.ReadDouble(), 2.5);
    EXPECT_EQ(reader.ReadByte(), 200);
    EXPECT_EQ(reader.Remaining(), 0U);
    // Reading past the end throws instead of giving a made-up zero.
    EXPECT_THROW(reader.ReadByte(), BinaryReadError);
}

TEST(BinaryReader, RefusesCountsAndLengthsBeyondTheBytesLeft)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    // The second length is 2147483647 with no bytes behind it, so it must be refused before any
    // memory is set aside for it. The fifth case uses six groups, while a 32-bit number takes at
    // most five.
    const std::vector<Case> texts{
        {"a length past the end", {0x05, 'a', 'b'}},
        {"a huge length", {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {"a negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"a length of six groups", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
        {"a length cut short", {0x80}},
    };
    for (const auto& c : texts)
    {
        BinaryReader reader(c.bytes);
        EXPECT_THROW(reader.ReadString(), BinaryReadError) << c.what;
    }
    const Bytes huge{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4};
    const Bytes fitting{2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes negative{0xFF, 0xFF, 0xFF, 0xFF};
    BinaryReader hugeCount(huge);
    EXPECT_THROW(hugeCount.ReadCount(4), BinaryReadError);
    BinaryReader fittingCount(fitting);
    // Two items of four bytes need exactly the eight that are left, so the limit itself is
    // accepted.
    EXPECT_EQ(fittingCount.ReadCount(4), 2);
    // The next four bytes, 1, 2, 3, 4, read as the count 67305985, far more than the four bytes
    // left can hold.
    EXPECT_THROW(fittingCount.ReadCount(4), BinaryReadError);
    BinaryReader negativeCount(negative);
    // A negative count is read as 0 and not as an error, so a caller's loop simply does not run.
    EXPECT_EQ(negativeCount.ReadCount(4), 0);
}

} // namespace
} // namespace foundation
