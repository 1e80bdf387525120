#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Scenes.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

namespace support
{

/// A running set of scenes with one loaded scene, "Main", for tests of nodes, layout and interface.
class SceneFixture : public ::testing::Test
{
protected:
    SceneFixture()
    {
        scenes.RegisterScene("Main", [](engine::Node&) {});
        root = &scenes.Load("Main").Root();
    }

    ~SceneFixture() override { EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0) << "an unexpected error was logged"; }

    /// A root canvas scaled from a reference resolution to the screen, laid out at once.
    engine::Node& AddCanvas(const std::string& name, glm::vec2 reference = {1080, 1920}, int order = 0)
    {
        auto& node = root->AddChild(name);
        node.AddComponent<engine::Canvas>().SetSortingOrder(order);
        node.AddComponent<engine::CanvasScaler>(reference, 0.5f);
        scenes.Layout(screen);
        return node;
    }

    RecordingLogSink sink;
    engine::Log log{sink};
    engine::Scenes scenes{log};
    engine::Node* root = nullptr;
    glm::vec2 screen{1080, 1920};
};

} // namespace support
