#pragma once

#include <glm/vec2.hpp>

#include <cstddef>

namespace shell
{

/// Where the items of a page lie: three to a row, from the top of the scrolled content.
struct CustomizationItemsGrid
{
    static constexpr int ITEMS_IN_ROW = 3;
    static constexpr float TOP_Y = 200;
    static constexpr float LEFT_X = -356;
    static constexpr float OFFSET_X = 356;
    static constexpr float OFFSET_Y = 423;
    static constexpr float OFFSET_CONTENT_Y = 48;

    [[nodiscard]] static glm::vec2 PositionOf(std::size_t index)
    {
        const std::size_t row = index / ITEMS_IN_ROW; // whole rows above the item
        const std::size_t column = index % ITEMS_IN_ROW;
        return {LEFT_X + OFFSET_X * static_cast<float>(column), -(TOP_Y + OFFSET_Y * static_cast<float>(row))};
    }

    [[nodiscard]] static float ContentHeight(std::size_t count)
    {
        const auto rows = (count + ITEMS_IN_ROW - 1) / ITEMS_IN_ROW;
        return static_cast<float>(rows) * OFFSET_Y + OFFSET_CONTENT_Y;
    }
};

} // namespace shell
