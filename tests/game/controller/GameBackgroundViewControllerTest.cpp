/*
 * Loads a scene with GameBackgroundViewController on its root, then checks which picture hangs
 * under the container. The fake content names the active template and owns the applied event; the
 * test changes the name first and raises the event second, because the event itself carries no
 * template.
 */
#include "game/controller/GameBackgroundViewController.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/controller/IBackgroundContent.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

struct Backgrounds final : IBackgroundContent
{
    std::string BackgroundTemplate() const override { return active; }
    engine::Event<>& OnBackgroundApplied() override { return applied; }
    std::string active = "Backgrounds/Felt";
    engine::Event<> applied;
};

TEST(GameBackgroundViewControllerTest, ShowsTheActiveBackgroundAndReplacesItWhenAnotherIsApplied)
{
    support::RecordingLogSink sink;
    engine::Log log{sink};
    engine::Scenes scenes{log};
    Backgrounds backgrounds;
    engine::Node* container = nullptr;
    for (const auto* path : {"Backgrounds/Felt", "Backgrounds/Wood"})
        scenes.RegisterTemplate(path, [](engine::Node& node) { node.AddChild("picture"); });
    scenes.RegisterScene("Game", [&](engine::Node& root) {
        // The container exists only once the scene builder has run, so the pointer stays null
        // until the scene is loaded.
        container = &root.AddChild("background");
        root.AddComponent<GameBackgroundViewController>(scenes, backgrounds, *container);
    });
    scenes.Load("Game");
    scenes.RunFirstFrameCalls();
    ASSERT_EQ(container->ChildCount(), 1u);
    EXPECT_EQ(container->Child(0).Name(), "Felt");

    backgrounds.active = "Backgrounds/Wood";
    backgrounds.applied.Raise();
    // The count is taken after this flush, so the replaced picture need not leave the container
    // within Raise itself.
    scenes.FlushDestroyed();
    ASSERT_EQ(container->ChildCount(), 1u);
    EXPECT_EQ(container->Child(0).Name(), "Wood");
    scenes.Clear();
}

} // namespace
} // namespace game
