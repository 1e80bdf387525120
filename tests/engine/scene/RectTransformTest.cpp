/*
 * Checks how anchors, pivot, size delta and offsets turn into world corners, for a child inside a
 * parent whose rectangle runs from (1000, 500) to (1400, 700). The fixture builds both nodes
 * before a test begins; the tests then set values on them and compare positions, corners and
 * sizes. Later tests resize the parent, move the child to another one, turn it, or fit a canvas to
 * a screen. For an unturned rectangle, corner 0 is the lower left, 1 the upper left, 2 the upper
 * right and 3 the lower right.
 */
#include "engine/scene/Node.h"
#include "support/SceneFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace
{

using engine::Node;

class RectTransformTest : public support::SceneFixture
{
protected:
    RectTransformTest()
    {
        // A parent 400 x 200 with its pivot at its lower-left corner, placed at (1000, 500) in world space.
        parent = &root->AddChild("parent");
        parent->Rect().SetPivot({0, 0}).SetSizeDelta({400, 200}).SetAnchoredPosition({1000, 500});
        child = &parent->AddChild("child");
    }

    static void ExpectNear(glm::vec2 actual, glm::vec2 expected)
    {
        // Floats just above 1024 lie about 0.0001 apart, so 0.001 forgives a few rounding steps at
        // these coordinates.
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    Node* parent = nullptr;
    Node* child = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle)
{
    struct Case
    {
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec2 lowerLeft, size; // in world space
    };
    // The third row in numbers: the width is 400 - 40 = 360 and the height 0 + 60. The pivot lands
    // at x = 1000 + 200 and y = 500 + 30, so the left edge is at 1200 - 180 = 1020.
    const Case cases[] = {
        // point anchors in the middle: a 100 x 50 box centred on the parent's centre
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1150, 575}, {100, 50}},
        // top-right anchor, pivot top-right, moved left and down: hangs inside the corner
        {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1290, 630}, {100, 50}},
        // stretched horizontally with the size delta shrinking it by 40 in all
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 60}, {1020, 530}, {360, 60}},
        // stretched both ways: the parent's rectangle
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1000, 500}, {400, 200}},
    };
    for (const auto& c : cases)
    {
        // The rows share one child, so every value is set again; a pivot or anchor left from the
        // row before would shift the result.
        child->Rect().SetAnchors(c.anchorMin, c.anchorMax).SetPivot(c.pivot).SetAnchoredPosition(c.anchored);
        child->Rect().SetSizeDelta(c.sizeDelta);
        const auto corners = child->Rect().WorldCorners();
        ExpectNear(glm::vec2(corners[0]), c.lowerLeft);
        ExpectNear(glm::vec2(corners[2]) - glm::vec2(corners[0]), c.size);
        ExpectNear(child->Rect().Size(), c.size);
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther)
{
    child->Rect().Stretch();
    child->Rect().SetOffsetMin({0, 75}); // the bottom edge rises by 75, as a banner below would ask
    EXPECT_FLOAT_EQ(child->Rect().Size().y, 125);
    EXPECT_FLOAT_EQ(child->Rect().WorldCorners()[2].y, 700); // the top edge stays
    // The upper right corner goes from (1400, 700) to (1390, 675), and the lower offset set before
    // must survive this.
    child->Rect().SetOffsetMax({-10, -25});
    ExpectNear(child->Rect().OffsetMin(), {0, 75});
    ExpectNear(child->Rect().OffsetMax(), {-10, -25});
    ExpectNear(glm::vec2(child->Rect().WorldCorners()[2]), {1390, 675});
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizePositionAndScale)
{
    child->Rect().SetAnchors({1, 1}, {1, 1}).SetSizeDelta({10, 10});
    // The parent now covers 800 * 0.5 by 400 * 0.5 in the world, so its upper right corner, where
    // the child is anchored, stays at (1400, 700). The child's width of 10 shrinks to 5.
    parent->Rect().SetSizeDelta({800, 400}).SetLocalScale({0.5f, 0.5f, 1});
    ExpectNear(glm::vec2(child->Rect().Position()), {1400, 700});
    EXPECT_FLOAT_EQ(child->Rect().WorldScale().x, 0.5f);
    EXPECT_FLOAT_EQ(child->Rect().WorldCorners()[2].x - child->Rect().WorldCorners()[0].x, 5);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo)
{
    auto& other = root->AddChild("other");
    // Position, scale and rotation all differ from the first parent's, so a conversion that leaves
    // one out shows up in the corners.
    other.Rect().SetAnchoredPosition({-300, 40}).SetLocalScale({2, 2, 1}).SetLocalEulerAngles({0, 0, 90});
    child->Rect().SetAnchoredPosition({25, -5}).SetSizeDelta({150, 222});
    const auto position = child->Rect().Position();
    const auto corners = child->Rect().WorldCorners();

    child->SetParent(other);
    EXPECT_EQ(child->Parent(), &other);
    ExpectNear(glm::vec2(child->Rect().Position()), glm::vec2(position));
    for (std::size_t i = 0; i < corners.size(); ++i)
        ExpectNear(glm::vec2(child->Rect().WorldCorners()[i]), glm::vec2(corners[i]));
    // Under a parent scaled by 2, a local scale of 0.5 keeps the world scale at 1.
    EXPECT_FLOAT_EQ(child->Rect().LocalScale().x, 0.5f);

    const auto anchored = child->Rect().AnchoredPosition();
    // With false the local values are kept and the world placement may change: the 0.5 now counts
    // in full under an unscaled parent.
    child->SetParent(*parent, false);
    ExpectNear(child->Rect().AnchoredPosition(), anchored);
    EXPECT_FLOAT_EQ(child->Rect().WorldScale().x, 0.5f);
}

TEST_F(RectTransformTest, WorldPositionRoundTripsThroughAnchoredPosition)
{
    child->Rect().SetAnchors({0, 1}, {0, 1});
    // The anchor is the parent's upper left corner, (1000, 700), so (1100, 650) lies 100 to the
    // right of it and 50 below.
    child->Rect().SetPosition({1100, 650, 0});
    ExpectNear(child->Rect().AnchoredPosition(), {100, -50});
    // Local points are measured from the child's pivot, not from its anchor.
    ExpectNear(child->Rect().WorldToLocalPoint({1110, 660}), {10, 10});
}

TEST_F(RectTransformTest, TurningAboutTheVerticalAxisNarrowsTheRectangle)
{
    child->Rect().SetSizeDelta({150, 222}).SetLocalEulerAngles({0, 60, 0});
    const auto corners = child->Rect().WorldCorners();
    EXPECT_NEAR(corners[3].x - corners[0].x, 75, 1e-3f); // cos 60 of the width
    EXPECT_NEAR(corners[1].y - corners[0].y, 222, 1e-3f);
}

TEST_F(RectTransformTest, ScalerFitsTheCanvasToTheScreen)
{
    struct Case
    {
        glm::vec2 screen, reference;
        float match, scale;
    };
    // Match 0 takes the width ratio, 1080 / 1125 = 0.96, and match 1 the height ratio. Between
    // them the ratios are blended as powers: in the last row 2^0.5 * 1^0.5 = sqrt(2).
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 0.5f, 1},
        {{2160, 3840}, {1080, 1920}, 0.5f, 2},
        {{1080, 1920}, {1125, 2436}, 0, 0.96f},
        {{1080, 1920}, {1125, 2436}, 1, 1920.0f / 2436},
        {{2160, 1920}, {1080, 1920}, 0.5f, std::sqrt(2.0f)}, // twice as wide: halfway in log space
    };
    for (const auto& c : cases)
    {
        screen = c.screen;
        auto& canvas = AddCanvas("canvas", c.reference);
        canvas.GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.GetComponent<engine::Canvas>()->ScaleFactor(), c.scale, 1e-4f);
        ExpectNear(canvas.Rect().Size() * c.scale, c.screen);
        ExpectNear(glm::vec2(canvas.Rect().WorldCorners()[0]), {0, 0});
        ExpectNear(glm::vec2(canvas.Rect().WorldCorners()[2]), c.screen);
        // The canvas is gone before the next row adds another with the same name.
        canvas.Destroy();
        scenes.FlushDestroyed();
    }
}

} // namespace
