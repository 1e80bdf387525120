/*
 * Checks Guid's text form, its strict parser and the seeded GuidSource.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using engine::Guid;

TEST(Guid, IsVersionFourInItsThirtySixCharacterForm)
{
    // Two digits of the input are overwritten: c becomes 4, the version, and f (1111) becomes b
    // (1011), as the variant fixes its top two bits to 10.
    const auto guid = Guid::FromRandomBits(0x0123456789abcdefULL, 0xfedcba9876543210ULL);
    EXPECT_EQ(guid.ToString(), "01234567-89ab-4def-bedc-ba9876543210");
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    EXPECT_EQ(Guid::Parse("01234567-89AB-4DEF-BEDC-BA9876543210"), guid);
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(Guid, RefusesMalformedText)
{
    // In turn: empty, one digit short, a digit for a hyphen, a hyphen for a digit, a letter
    // outside hex, a trailing space.
    for (const char* bad : {"", "01234567-89ab-4def-bedc-ba987654321", "01234567089ab-4def-bedc-ba9876543210",
                            "0123456--89ab-4def-bedc-ba9876543210", "g1234567-89ab-4def-bedc-ba9876543210",
                            "01234567-89ab-4def-bedc-ba9876543210 "})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
}

TEST(Guid, ASeededSourceRepeatsItselfAndNeverRepeatsAGuid)
{
    engine::GuidSource first(7);
    engine::GuidSource again(7);
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i)
    {
        const auto text = first.Next().ToString();
        EXPECT_EQ(text, again.Next().ToString());
        // Positions 14 and 19 hold the version and variant digits; the variant digit has two free
        // bits, hence four possible values.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000U);
}

} // namespace
