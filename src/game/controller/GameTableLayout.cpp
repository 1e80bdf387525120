#include "game/controller/GameTableLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/model/CardStack.h"

namespace game
{
namespace
{

constexpr glm::vec2 HighlightSize{174, 246};
constexpr glm::vec4 Gold{0.95F, 0.76F, 0.31F, 1};

engine::Image& Picture(engine::Node& parent, const std::string& name, const GameTableLayout::Pictures& pictures,
                       glm::vec2 size)
{
    auto& node = parent.AddChild(name);
    node.Rect().SetSizeDelta(size);
    auto& image = node.AddComponent<engine::Image>(pictures ? pictures(name) : nullptr);
    image.SetRaycastTarget(false);
    if (image.GetSprite() && image.GetSprite()->HasBorder())
        image.SetType(engine::Image::Type::Sliced);
    return image;
}

/// A card's place on the table, by its centre.
engine::Node& Spot(engine::Node& table, const std::string& name, glm::vec2 centre)
{
    auto& node = table.AddChild(name);
    node.Rect()
        .SetAnchors({0, 1}, {0, 1})
        .SetSizeDelta(GameTableLayout::CardSize)
        .SetAnchoredPosition({centre.x, -centre.y});
    return node;
}

/// A pile's pulsing frame, switched off.
engine::Image& Highlight(engine::Node& place, const GameTableLayout::Pictures& pictures)
{
    auto& highlight = Picture(place, "Piles/Highlight", pictures, HighlightSize);
    if (!highlight.GetSprite())
        highlight.SetColor(Gold);
    highlight.GetNode().SetActive(false);
    return highlight;
}

/// A pile's place and its mark; the pile itself takes drops over the card's area.
engine::Node& Place(engine::Node& table, const std::string& name, glm::vec2 centre, const std::string& mark,
                    const GameTableLayout::Pictures& pictures)
{
    auto& node = Spot(table, name, centre);
    auto& drop = node.AddComponent<engine::Image>(pictures ? pictures(mark) : nullptr);
    if (!drop.GetSprite())
        drop.SetColor({1, 1, 1, 0});
    return node;
}

/// A column takes a drop anywhere below its head, down to the bottom bar.
void AddDropArea(engine::Node& column)
{
    auto& area = column.AddChild("dropArea");
    area.Rect()
        .SetAnchors({0.5F, 1}, {0.5F, 1})
        .SetPivot({0.5F, 1})
        .SetSizeDelta({GameTableLayout::CardSize.x, GameTableLayout::ColumnDropHeight});
    area.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
}

/// A column's highlight hangs from the head of the column, so that as it lengthens with the fan it grows
/// downwards over the cards and keeps its margin above the head.
void HangHighlight(engine::Image& highlight)
{
    const float margin = (CardStack::HIGHLIGHT_HEIGHT - GameTableLayout::CardSize.y) / 2;
    highlight.GetNode().Rect().SetAnchors({0.5F, 1}, {0.5F, 1}).SetPivot({0.5F, 1}).SetAnchoredPosition({0, margin});
}

engine::Node& Layer(engine::Node& parent, const std::string& name)
{
    auto& node = parent.AddChild(name);
    node.Rect().Stretch();
    return node;
}

} // namespace

float GameTableLayout::ColumnX(int index)
{
    const float step = (TableWidth - 2 * SideMargin - CardSize.x) / 6;
    return SideMargin + CardSize.x / 2 + static_cast<float>(index) * step;
}

GameTableNodes GameTableLayout::Build(engine::Node& parent, const Pictures& pictures)
{
    GameTableNodes nodes;
    nodes.table = &Layer(parent, "table");
    auto& table = *nodes.table;
    for (int i = 0; i < 4; ++i)
    {
        nodes.foundations[i] =
            &Place(table, "f" + std::to_string(i), {ColumnX(i), UpperRowY}, "Piles/Foundation", pictures);
        nodes.highlights[7 + i] = &Highlight(*nodes.foundations[i], pictures);
    }
    nodes.waste = &Place(table, "waste", {ColumnX(5), UpperRowY}, "", pictures);
    nodes.highlights[11] = &Highlight(*nodes.waste, pictures);
    nodes.stock = &Place(table, "stock", {ColumnX(6), UpperRowY}, "", pictures);
    nodes.iconRepeat = &Picture(*nodes.stock, "Stock/Repeat", pictures, CardSize).GetNode();
    nodes.iconClose = &Picture(*nodes.stock, "Stock/Closed", pictures, CardSize).GetNode();
    for (int i = 0; i < 7; ++i)
    {
        nodes.columns[i] =
            &Place(table, "c" + std::to_string(i), {ColumnX(i), UpperRowY + ColumnsBelowRow}, "Piles/Empty", pictures);
        nodes.highlights[i] = &Highlight(*nodes.columns[i], pictures);
        HangHighlight(*nodes.highlights[i]);
        AddDropArea(*nodes.columns[i]);
    }
    nodes.cards = &Layer(table, "cards");
    // The stock's highlight is all that a hint to turn it shows, and the deck's stacked cards and their shadows
    // would cover it: it lies over the cards, in the stock's place.
    nodes.highlights[12] = &Highlight(Spot(table, "stockHighlight", {ColumnX(6), UpperRowY}), pictures);
    nodes.frontContainer = &Layer(table, "front");
    nodes.frontContainerVfx = &Layer(table, "frontVfx");
    return nodes;
}

} // namespace game
