#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Image;
class Node;
struct Sprite;
} // namespace engine

namespace game
{

/// The nodes of the table, made by `GameTableLayout`: the thirteen pile places with their marks and
/// highlights, the parent of the pooled cards, and the two front layers for moving cards and effects.
struct GameTableNodes
{
    engine::Node* table = nullptr;
    std::array<engine::Node*, 7> columns{};
    std::array<engine::Node*, 4> foundations{};
    engine::Node* waste = nullptr;
    engine::Node* stock = nullptr;
    /// Highlights of the columns, the foundations, the waste and the stock, in that order.
    std::array<engine::Image*, 13> highlights{};
    engine::Node* iconRepeat = nullptr;
    engine::Node* iconClose = nullptr;
    engine::Node* cards = nullptr;
    engine::Node* frontContainer = nullptr;
    engine::Node* frontContainerVfx = nullptr;
};

/// The table's layout, in layout units on a table 1125 wide: seven columns of 150-unit cards along the
/// width, the foundations over columns 0 to 3, the waste over column 5 and the stock over column 6.
class GameTableLayout
{
public:
    using Pictures = std::function<std::shared_ptr<const engine::Sprite>(const std::string&)>;

    static constexpr float TableWidth = 1125;
    static constexpr glm::vec2 CardSize{150, 222};
    static constexpr float SideMargin = 14;
    /// From the table's top edge to the centre of the upper row (the top bar lies above it).
    static constexpr float UpperRowY = 330;
    /// The columns' heads lie this far below the upper row.
    static constexpr float ColumnsBelowRow = 262;
    /// How far below its head a column takes a drop.
    static constexpr float ColumnDropHeight = 1500;

    /// The centre of column `index` from the table's left edge.
    [[nodiscard]] static float ColumnX(int index);
    /// Builds the table under `parent`, which spans the screen.
    static GameTableNodes Build(engine::Node& parent, const Pictures& pictures);
};

} // namespace game
