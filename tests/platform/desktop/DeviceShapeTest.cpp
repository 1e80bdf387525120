/*
 * Checks which window sizes get a safe area smaller than the whole screen.
 */
#include "platform/desktop/DeviceShape.h"

#include <gtest/gtest.h>

namespace platform::desktop
{
namespace
{

TEST(DeviceShape, OnlyAPhoneMoreThanTwiceAsTallAsWideHasANotchAndABar)
{
    const auto tall = SafeAreaOf({1125, 2436});
    EXPECT_FLOAT_EQ(tall.y, 132);
    // The area loses 132 at the top and 102 at the bottom, leaving a height of 2202.
    EXPECT_FLOAT_EQ(tall.y + tall.height, 2436 - 102);
    EXPECT_FLOAT_EQ(tall.width, 1125);
    // 1000x2000 is exactly twice as tall, so the limit itself still counts as no notch.
    for (const glm::ivec2 whole : {glm::ivec2{1080, 1920}, {1536, 2048}, {1000, 2000}})
    {
        SCOPED_TRACE(testing::Message() << whole.x << "x" << whole.y);
        const auto area = SafeAreaOf(whole);
        EXPECT_EQ(area.y, 0);
        EXPECT_FLOAT_EQ(area.height, static_cast<float>(whole.y));
    }
}

} // namespace
} // namespace platform::desktop
