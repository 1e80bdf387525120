#include "app/NodeQuery.h"

#include "engine/ui/Button.h"
#include "engine/ui/TouchArea.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace app
{
namespace
{

class NodeQueryTest : public support::SceneFixture
{
protected:
    engine::Node& Control(engine::Node& parent, const std::string& name)
    {
        auto& node = parent.AddChild(name);
        node.Rect().SetSizeDelta({200, 200});
        node.AddComponent<engine::Button>(&node.AddComponent<engine::TouchArea>());
        return node;
    }

    [[nodiscard]] std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& node : NodeQuery(scenes, screen.y).Nodes())
            names.push_back(node["name"]);
        return names;
    }
};

TEST_F(NodeQueryTest, AControlInALayerOfItsOwnIsListedOnceInItsLayersOrder)
{
    auto& table = AddCanvas("Table");
    auto& popup = table.AddChild("Popup");
    auto& layer = popup.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(5);
    auto& above = Control(popup, "okButton");
    Control(table, "okButton");
    Control(table, "undoButton");
    scenes.Layout(screen);

    EXPECT_EQ(Names(), (std::vector<std::string>{"okButton", "undoButton", "okButton"}));
    EXPECT_EQ(NodeQuery(scenes, screen.y).Find("okButton"), &above); // the topmost of the two

    layer.SetEnabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"okButton", "undoButton"}));
    EXPECT_NE(NodeQuery(scenes, screen.y).Find("okButton"), &above);
}

} // namespace
} // namespace app
