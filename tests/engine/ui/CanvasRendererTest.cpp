/*
 * Builds small node trees, draws them through one CanvasRenderer into a recording renderer, and
 * compares the recorded draws and clips with values worked out by hand. Draw returns whether it
 * drew, and a frame is recorded only then, so a test makes its change, calls Draw and then reads
 * the last frame. The renderer under test remembers what it has drawn between calls, which is why
 * the first Draw in a test also serves to use up the changes made while building the tree. Layout
 * measures y upwards from the bottom, while recorded draws measure it downwards from the top.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "support/RecordingRenderer.h"
#include "support/SceneFixture.h"

namespace
{

using engine::Node;

class CanvasRendererTest : public support::SceneFixture
{
protected:
    // The target has to be as large as the screen the scene is laid out for; a different size
    // would by itself make Draw draw again.
    CanvasRendererTest() { renderer.size = glm::ivec2(screen); }

    /// A plain coloured image, its lower-left corner at a world point.
    Node& Panel(Node& parent, const std::string& name, glm::vec2 lowerLeft, glm::vec2 size, glm::vec4 color)
    {
        // With anchors and pivot all at (0, 0), the position counts from the parent's lower-left
        // corner and the size delta is the whole size. A panel nested in another is therefore
        // placed relative to that one.
        auto& node = parent.AddChild(name);
        node.Rect().SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetAnchoredPosition(lowerLeft).SetSizeDelta(size);
        node.AddComponent<engine::Image>().SetColor(color);
        return node;
    }

    // The pixel size and the sprite's size in layout units are given apart, so a test can choose
    // the density: 120 pixels over 60 units is two texels a unit.
    std::shared_ptr<engine::Sprite> Picture(glm::ivec2 pixels, glm::vec2 size, glm::vec4 border = {})
    {
        engine::Bitmap bitmap{pixels.x, pixels.y, engine::Bitmap::Format::Rgba, {}};
        // Four bytes a texel, all zero: 120 x 120 takes 57600 bytes. The tests look at where the
        // picture goes, not at what it shows.
        bitmap.pixels.resize(static_cast<std::size_t>(pixels.x * pixels.y * 4));
        return std::make_shared<engine::Sprite>(
            engine::Sprite{"picture", renderer.CreateTexture(bitmap), size, border});
    }

    support::RecordingRenderer renderer;
    engine::CanvasRenderer drawing{scenes};
};

TEST_F(CanvasRendererTest, DrawsOnlyWhenSomethingVisibleChanged)
{
    auto& canvas = AddCanvas("canvas");
    auto& panel = Panel(canvas, "panel", {0, 0}, {100, 100}, {1, 0, 0, 1});
    EXPECT_TRUE(drawing.Draw(renderer));
    EXPECT_FALSE(drawing.Draw(renderer));
    scenes.Layout(screen); // the same screen: nothing moves
    EXPECT_FALSE(drawing.Draw(renderer));
    panel.Rect().SetAnchoredPosition({10, 0});
    EXPECT_TRUE(drawing.Draw(renderer));
    panel.GetComponent<engine::Image>()->SetColor({1, 0, 0, 1}); // the same colour again
    EXPECT_FALSE(drawing.Draw(renderer));
    // No node is touched here; the new target size alone calls for a redraw.
    renderer.size = {540, 960};
    EXPECT_TRUE(drawing.Draw(renderer));
    // One frame each for the first draw, the move and the new size; the three calls that returned
    // false recorded nothing.
    EXPECT_EQ(renderer.frames.size(), 3u);
}

TEST_F(CanvasRendererTest, ChangesUnderAHiddenCanvasDrawNothingUntilItShowsAgain)
{
    auto& menu = AddCanvas("menu");
    auto& shine = Panel(menu, "shine", {0, 0}, {100, 100}, {1, 1, 1, 1});
    auto& lifted = menu.AddChild("lifted");
    // Overriding the sorting makes this canvas a layer of its own, so the badge below it does not
    // depend on the menu's canvas being enabled.
    lifted.AddComponent<engine::Canvas>().SetOverrideSorting(true);
    auto& badge = Panel(lifted, "badge", {0, 0}, {10, 10}, {1, 0, 0, 1});
    auto& parked = Panel(menu, "parked", {0, 0}, {10, 10}, {0, 0, 1, 1});
    parked.SetActive(false);
    auto& canvas = *menu.GetComponent<engine::Canvas>();
    drawing.Draw(renderer);

    canvas.SetEnabled(false); // hiding is a change
    EXPECT_TRUE(drawing.Draw(renderer));
    // What keeps running under the hidden canvas, or on an inactive node, reaches no screen.
    shine.Rect().SetAnchoredPosition({10, 0});
    shine.GetComponent<engine::Image>()->SetColor({1, 1, 0, 1});
    parked.GetComponent<engine::Image>()->SetColor({0, 1, 0, 1});
    shine.SetActive(false);
    shine.SetActive(true);
    EXPECT_FALSE(drawing.Draw(renderer));
    // A layer of its own draws whatever the canvas above it does.
    badge.GetComponent<engine::Image>()->SetColor({0, 1, 1, 1});
    EXPECT_TRUE(drawing.Draw(renderer));

    canvas.SetEnabled(true); // showing again draws what changed meanwhile
    EXPECT_TRUE(drawing.Draw(renderer));
    ASSERT_FALSE(renderer.Last().draws.empty());
    // The yellow was set while the canvas was hidden, so it must have been kept and not lost with
    // the skipped draws.
    EXPECT_EQ(renderer.Last().draws.front().color, glm::vec4(1, 1, 0, 1));
}

TEST_F(CanvasRendererTest, LayersDrawBySortingOrderAndNodesInHierarchyOrder)
{
    // The higher layer is created first, so creation order alone would give the wrong result.
    auto& top = AddCanvas("top", {1080, 1920}, 10);
    auto& bottom = AddCanvas("bottom", {1080, 1920}, 0);
    Panel(top, "popup", {0, 0}, {10, 10}, {0, 0, 1, 1});
    auto& table = Panel(bottom, "table", {0, 0}, {10, 10}, {0, 1, 0, 1});
    Panel(table, "card", {0, 0}, {10, 10}, {1, 0, 0, 1});
    auto& own = table.AddChild("own");
    auto& ownCanvas = own.AddComponent<engine::Canvas>();
    ownCanvas.SetOverrideSorting(true);
    ownCanvas.SetSortingOrder(100);
    Panel(own, "lifted", {0, 0}, {10, 10}, {1, 1, 1, 1});
    drawing.Draw(renderer);
    std::vector<glm::vec4> colors;
    for (const auto& draw : renderer.Last().draws)
        colors.push_back(draw.color);
    // Order 0 comes first with the table and then its child, the card; the popup follows at order
    // 10. The lifted panel comes last at 100, although its node sits under the table.
    EXPECT_EQ(colors, (std::vector<glm::vec4>{{0, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}));
}

TEST_F(CanvasRendererTest, PlacesRectanglesInScreenPixelsYDown)
{
    auto& canvas = AddCanvas("canvas", {540, 960}); // two screen pixels a layout unit
    auto& panel = Panel(canvas, "panel", {10, 20}, {100, 50}, {1, 1, 1, 1});
    drawing.Draw(renderer);
    auto draw = renderer.Last().draws.at(0);
    EXPECT_FLOAT_EQ(draw.destination.x, 20);
    // The lower edge is 20 units or 40 pixels above the bottom and the panel is 100 pixels high,
    // so its top edge is at 1780.
    EXPECT_FLOAT_EQ(draw.destination.y, 1920 - 40 - 100);
    EXPECT_FLOAT_EQ(draw.destination.width, 200);
    EXPECT_FLOAT_EQ(draw.destination.height, 100);
    EXPECT_FLOAT_EQ(draw.rotationDegrees, 0);

    panel.Rect().SetPivot({0.5f, 0.5f}).SetLocalEulerAngles({0, 0, 90}); // a quarter turn anticlockwise
    drawing.Draw(renderer);
    draw = renderer.Last().draws.at(0);
    // The sign turns over because y points down on the screen. The width stays 200, as the
    // destination is the rectangle before its rotation.
    EXPECT_NEAR(draw.rotationDegrees, -90, 1e-3f);
    EXPECT_NEAR(draw.destination.width, 200, 1e-3f);

    panel.Rect().SetLocalEulerAngles({0, 150, 0}); // a card past edge-on shows its back mirrored
    drawing.Draw(renderer);
    draw = renderer.Last().draws.at(0);
    // The cosine of 150 degrees is about -0.866, which gives a width near -173; the minus sign is
    // what marks the mirroring.
    EXPECT_NEAR(draw.destination.width, -200 * std::cos(glm::radians(30.0f)), 1e-2f);
    // Adding 360 before taking the remainder lets -360, 0 and 360 all count as unturned.
    EXPECT_NEAR(std::fmod(draw.rotationDegrees + 360, 360), 0, 1e-3f);
}

TEST_F(CanvasRendererTest, GroupsFadeAndMasksClipWhatIsBelowThem)
{
    auto& canvas = AddCanvas("canvas");
    auto& window = Panel(canvas, "window", {100, 100}, {400, 400}, {1, 1, 1, 0.5f});
    window.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    window.AddComponent<engine::RectMask>();
    Panel(window, "content", {0, 0}, {800, 800}, {1, 1, 1, 1});
    auto& popup = Panel(window, "loose", {0, 0}, {1, 1}, {1, 1, 1, 1});
    popup.AddComponent<engine::CanvasGroup>().SetIgnoreParentGroups(true);
    drawing.Draw(renderer);
    const auto& frame = renderer.Last();
    ASSERT_EQ(frame.draws.size(), 3u);
    // A group also fades the node it sits on: 0.5 of the colour times 0.5 of the group. The
    // content has only the group's 0.5, and the loose panel steps out of it and keeps 1.
    EXPECT_FLOAT_EQ(frame.draws[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(frame.draws[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(frame.draws[2].color.a, 1);
    // The clips run parallel to the draws. A mask clips what is below its node but not the node's
    // own image.
    EXPECT_FALSE(frame.clips[0].has_value());
    ASSERT_TRUE(frame.clips[1].has_value());
    EXPECT_FLOAT_EQ(frame.clips[1]->x, 100);
    // The window reaches from 100 to 500 above the bottom, so its upper edge is 1420 pixels from
    // the top.
    EXPECT_FLOAT_EQ(frame.clips[1]->y, 1920 - 500);
    EXPECT_FLOAT_EQ(frame.clips[1]->width, 400);
}

TEST_F(CanvasRendererTest, NineSlicesKeepTheirCornersAndSpreadTheMiddle)
{
    auto& canvas = AddCanvas("canvas");
    auto& panel = Panel(canvas, "panel", {0, 0}, {300, 100}, {1, 1, 1, 1});
    auto& image = *panel.GetComponent<engine::Image>();
    image.SetSprite(Picture({120, 120}, {60, 60}, {10, 20, 10, 20})); // two texels a unit
    image.SetType(engine::Image::Type::Sliced);
    drawing.Draw(renderer);
    const auto& draws = renderer.Last().draws;
    ASSERT_EQ(draws.size(), 9u);
    // The first slice is the lower-left corner: 10 x 20 units, from the texture's bottom-left 20 x 40 texels.
    EXPECT_FLOAT_EQ(draws[0].destination.width, 10);
    EXPECT_FLOAT_EQ(draws[0].destination.height, 20);
    // Texture rows count from the top: the lowest 40 of 120 rows start at row 80.
    EXPECT_FLOAT_EQ(draws[0].source.y, 80);
    EXPECT_FLOAT_EQ(draws[0].source.height, 40);
    // Slice 4 is the centre of the three by three: 300 less two borders of 10 leaves 280 units,
    // filled from 120 less twice 20, or 80 texels.
    EXPECT_FLOAT_EQ(draws[4].destination.width, 280); // the middle stretches
    EXPECT_FLOAT_EQ(draws[4].source.width, 80);

    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    drawing.Draw(renderer);
    EXPECT_FLOAT_EQ(renderer.Last().draws.at(0).destination.width, 100); // a square inside 300 x 100
}

} // namespace
