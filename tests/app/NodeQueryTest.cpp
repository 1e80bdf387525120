/*
 * Builds small scenes and checks how NodeQuery lists them: controls through Nodes and Find, images
 * through Pictures. The scene is laid out once it is built, and the tests then switch parts off or
 * change them. A new query is made for each look, so that it reads the scene as it stands at that
 * moment. Results come back as JSON entries, of which the helpers pick out the fields under test.
 */
#include "app/NodeQuery.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
    // Makes a button whose target is a touch area on the same node. The size is set because
    // touches need an area to land on.
    engine::Node& Control(engine::Node& parent, const std::string& name)
    {
        auto& node = parent.AddChild(name);
        node.Rect().SetSizeDelta({200, 200});
        node.AddComponent<engine::Button>(&node.AddComponent<engine::TouchArea>());
        return node;
    }

    // Keeps the order and the duplicates of the listing, as both are under test.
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
    // With its own sorting order of 5, the popup is drawn over the table, although it is a child
    // of the table and was added before the table's buttons.
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(5);
    auto& above = Control(popup, "okButton");
    Control(table, "okButton");
    Control(table, "undoButton");
    scenes.Layout(screen);

    // The list runs from the bottom up: the table's two buttons come first and the popup's comes
    // last. Of two equal names, Find gives the one listed last.
    EXPECT_EQ(Names(), (std::vector<std::string>{"okButton", "undoButton", "okButton"}));
    EXPECT_EQ(NodeQuery(scenes, screen.y).Find("okButton"), &above); // the topmost of the two

    // A switched-off canvas takes the controls below it out of the listing, so the name now leads
    // to the table's own button.
    layer.SetEnabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"okButton", "undoButton"}));
    EXPECT_NE(NodeQuery(scenes, screen.y).Find("okButton"), &above);
}

TEST_F(NodeQueryTest, AControlIsTouchableWhileItAnswers)
{
    auto& table = AddCanvas("Table");
    auto& undo = Control(table, "undoButton");
    auto& bar = table.AddChild("bar");
    Control(bar, "hintButton");
    scenes.Layout(screen);
    auto touchable = [&] {
        std::vector<bool> seen;
        for (const auto& node : NodeQuery(scenes, screen.y).Nodes())
            seen.push_back(node["touchable"]);
        return seen;
    };
    EXPECT_EQ(touchable(), (std::vector{true, true}));

    // Two ways to switch a control off: the first acts on the button itself, the second on a group
    // above it, whose button stays interactable in its own right.
    undo.GetComponent<engine::Button>()->SetInteractable(false);
    bar.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(touchable(), (std::vector{false, false})) << "switched off, itself or by its group";
}

TEST_F(NodeQueryTest, AControlTakesTheTouchesOfAnyPartBelowIt)
{
    auto& table = AddCanvas("Table");
    auto& toggle = table.AddChild("musicToggle");
    toggle.Rect().SetSizeDelta({160, 120});
    // The button has no target of its own, so whether it can be touched must follow from its
    // children.
    toggle.AddComponent<engine::Button>(nullptr);
    auto& track = toggle.AddChild("track").AddComponent<engine::Image>(nullptr);
    track.SetRaycastTarget(false); // the picture lets the touch through to the touch area beside it
    auto& touch = toggle.AddChild("touch");
    touch.AddComponent<engine::TouchArea>();
    scenes.Layout(screen);
    // The toggle is the one control in the scene, hence entry 0. If the list were empty, at would
    // throw instead of reading past the end.
    const auto touchable = [&] { return NodeQuery(scenes, screen.y).Nodes().at(0)["touchable"].get<bool>(); };
    EXPECT_TRUE(touchable());

    // What remains is the track, which lets touches through, so nothing below the toggle can take
    // one.
    touch.SetActive(false);
    EXPECT_FALSE(touchable()) << "a switched-off part takes nothing";
}

TEST_F(NodeQueryTest, PicturesAreListedByTheirSpriteWithWhetherTheyShow)
{
    auto& layer = AddCanvas("Calendar");
    auto named = [](const char* name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    };
    // Returns the component, so that the test can later swap its sprite or reach its node.
    auto picture = [&](engine::Node& parent, const std::string& name, std::shared_ptr<const engine::Sprite> sprite) {
        auto& node = parent.AddChild(name);
        node.Rect().SetSizeDelta({100, 50});
        return &node.AddComponent<engine::Image>(std::move(sprite));
    };
    auto* stamp = picture(layer, "dailyStamp", named("Calendar/Stamp"));
    auto& faded = layer.AddChild("faded");
    // Zero alpha on the parent hides the star but keeps it in the list with "visible" false,
    // unlike an inactive object, which drops out.
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    picture(faded, "star", named("Calendar/Star"));
    // An image without a sprite is still listed as visible, with a null picture. That is why the
    // middle field is kept as JSON and not as a string.
    picture(layer, "shade", nullptr);
    scenes.Layout(screen);

    auto listed = [&] {
        std::vector<std::tuple<std::string, nlohmann::ordered_json, bool>> seen;
        for (const auto& entry : NodeQuery(scenes, screen.y).Pictures())
            seen.emplace_back(entry["name"], entry["picture"], entry["visible"]);
        return seen;
    };
    using Seen = std::vector<std::tuple<std::string, nlohmann::ordered_json, bool>>;
    EXPECT_EQ(
        listed(),
        (Seen{{"dailyStamp", "Calendar/Stamp", true}, {"star", "Calendar/Star", false}, {"shade", nullptr, true}}));
    EXPECT_TRUE(NodeQuery(scenes, screen.y).Nodes().empty()) << "pictures are not controls or texts";

    stamp->SetSprite(named("Trophies/02.3"));
    EXPECT_EQ(std::get<1>(listed().front()), "Trophies/02.3");
    stamp->GetNode().SetActive(false);
    EXPECT_EQ(std::get<0>(listed().front()), "star") << "a switched-off object is left out";
}

} // namespace
} // namespace app
