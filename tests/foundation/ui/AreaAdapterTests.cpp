/*
 * Places banner and safe-area adapters on a panel and checks how far each moves or resizes it. A
 * fake phone gives pixel margins, ScreenSizes and BannerHeight carry them to the adapter, and the
 * canvas scale of two pixels a unit halves them on the way to the rectangle. Build makes and lays
 * out the scene, and Frame then runs the calls in which the adapters act, so a banner height must
 * be set before that frame to count.
 */
#include "engine/core/FrameTime.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/BannerArea.h"
#include "foundation/ui/SafeArea.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

namespace foundation
{
namespace
{

/// A screen 1200 x 2400 pixels whose notch takes 100 px at the top and whose bar takes 60 at the bottom.
class PhoneScreen : public engine::IScreen
{
public:
    [[nodiscard]] glm::ivec2 Size() const override { return {1200, 2400}; }
    // The 100 at the top is the rectangle's y, and the 60 at the bottom is what is left below it:
    // 2400 - (100 + 2240).
    [[nodiscard]] engine::PixelRect SafeArea() const override { return {0, 100, 1200, 2240}; }
    [[nodiscard]] float Dpi() const override { return 400; }
};

class Adapters : public ::testing::Test
{
protected:
    /// A canvas 1200 units high (two pixels a unit) holding one full-size panel with the adapter.
    template <typename Adapter, typename... Args>
    Adapter& Build(Args&&... args)
    {
        // Set from inside the builder, which captures this local and the arguments by reference.
        // The builder must therefore not run again after Build returns; another Build registers a
        // new one under the same name.
        Adapter* adapter = nullptr;
        scenes.RegisterScene("screen", [&](engine::Node& root) {
            auto& canvasNode = root.AddChild("canvas");
            canvas = &canvasNode.AddComponent<engine::Canvas>();
            // Width and height agree on the scale, 1200 / 600 = 2 and 2400 / 1200 = 2, so the
            // match weight does not affect the numbers in these tests.
            canvasNode.AddComponent<engine::CanvasScaler>(glm::vec2(600, 1200), 1.0F);
            auto& panel = canvasNode.AddChild("panel");
            panel.Rect().Stretch();
            adapter = &panel.AddComponent<Adapter>(std::forward<Args>(args)...);
        });
        scenes.Load("screen");
        scenes.Layout({1200, 2400});
        return *adapter;
    }

    void Frame()
    {
        scenes.RunFirstFrameCalls();
        scenes.RunFrameCalls(engine::FrameTime{});
    }

    // `sizes` and `banner` are declared after `scenes` and so destroyed before it. Clearing first
    // removes the adapters that were built with them.
    ~Adapters() override { scenes.Clear(); }

    support::RecordingLogSink sink;
    engine::Log log{sink};
    engine::Scenes scenes{log};
    PhoneScreen phone;
    ScreenSizes sizes{phone};
    BannerHeight banner;
    engine::Canvas* canvas = nullptr;
};

TEST_F(Adapters, ScreenSizesMeasureTheMarginsOfTheSafeArea)
{
    EXPECT_EQ(sizes.TopOffset, 100);
    EXPECT_EQ(sizes.BottomOffset, 60);
    EXPECT_EQ(sizes.ScreenHeight, 2400);
    EXPECT_EQ(sizes.ScreenWidth, 1200);
}

TEST_F(Adapters, ABannerAreaWaitsForItsCanvasThenRaisesItsBottomOnce)
{
    banner.InitializeBannerHeight(150);
    auto& area = Build<BannerArea>(sizes, banner);
    // Switched off before the first frame, so the area has to wait and its offset is still 0 after
    // that frame.
    canvas->SetEnabled(false);
    Frame();
    EXPECT_EQ(area.Rect().OffsetMin().y, 0);
    canvas->SetEnabled(true);
    Frame();
    // 150 pixels at two a unit are 75 units.
    EXPECT_EQ(area.Rect().OffsetMin().y, 75);
    // Enabling the canvas again must not add the height a second time, which would give 150.
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    Frame();
    EXPECT_EQ(area.Rect().OffsetMin().y, 75);
}

TEST_F(Adapters, ABannerAreaMadeBeforeTheHeightIsKnownKeepsNoSpace)
{
    auto& area = Build<BannerAreaOffset>(sizes, banner);
    Frame();
    // Comes a frame too late: the area has already settled without a height and does not move
    // afterwards.
    banner.InitializeBannerHeight(150);
    Frame();
    EXPECT_EQ(area.Rect().AnchoredPosition().y, 0);
}

TEST_F(Adapters, TheBannerKindsGrowOrRaiseTheirRectangle)
{
    banner.InitializeBannerHeight(150);
    auto& grown = Build<BannerAreaHeight>(sizes, banner);
    Frame();
    EXPECT_EQ(grown.Rect().SizeDelta().y, 75);
}

TEST_F(Adapters, ASafeAreaShrinksFromTheChosenSides)
{
    auto& area = Build<SafeArea>(sizes, true, true);
    Frame();
    // The top edge comes down by 100 / 2 = 50, which is negative in OffsetMax, and the bottom edge
    // goes up by 60 / 2 = 30.
    EXPECT_EQ(area.Rect().OffsetMax().y, -50);
    EXPECT_EQ(area.Rect().OffsetMin().y, 30);
}

TEST_F(Adapters, ASafeAreaOffsetMovesByBothMarginsDownOrUp)
{
    auto& down = Build<SafeAreaOffset>(sizes, true, true, true);
    Frame();
    // Both margins are added before the move: (100 + 60) / 2 = 80, downwards as negative.
    EXPECT_EQ(down.Rect().AnchoredPosition().y, -80);
    // Destroys the first panel, so `down` must not be used from here on.
    scenes.Clear();
    auto& up = Build<SafeAreaOffset>(sizes, true, true, false);
    Frame();
    EXPECT_EQ(up.Rect().AnchoredPosition().y, 80);
}

TEST_F(Adapters, ASafeAreaHeightGrowsByTheChosenMargin)
{
    auto& area = Build<SafeAreaHeight>(sizes, true, false);
    Frame();
    // Only the top margin is chosen: 100 / 2 = 50, without the 30 of the bottom.
    EXPECT_EQ(area.Rect().SizeDelta().y, 50);
}

} // namespace
} // namespace foundation
