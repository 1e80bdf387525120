#include "platform/desktop/OpeningSize.h"

#include <gtest/gtest.h>

namespace platform::desktop
{
namespace
{

struct Opening
{
    glm::ivec2 screen;
    glm::ivec2 usable;
    glm::ivec2 expected;
};

/// The window keeps the screen's shape and fits the desktop both ways, however tall or narrow the desktop.
TEST(OpeningSize, KeepsTheShapeAndFitsTheDesktop)
{
    const Opening cases[] = {
        {{1080, 1920}, {1920, 1040}, {527, 936}},   // a phone on a landscape desktop: the height decides
        {{1080, 1920}, {1280, 2000}, {1013, 1800}}, // a phone on a portrait desktop: still the height
        {{1536, 2048}, {1280, 2000}, {1152, 1536}}, // a tablet on a narrow desktop: the width decides
        {{1125, 2436}, {800, 2400}, {720, 1559}},   // the tall phone on a very narrow desktop
    };
    for (const auto& [screen, usable, expected] : cases)
    {
        const auto size = OpeningSize(screen, usable);
        EXPECT_EQ(size, expected) << screen.x << "x" << screen.y << " on " << usable.x << "x" << usable.y;
        EXPECT_LE(size.x, usable.x);
        EXPECT_LE(size.y, usable.y);
    }
}

} // namespace
} // namespace platform::desktop
