#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/TouchArea.h"
#include "support/SceneFixture.h"

namespace support
{

/// Scenes with touches: real input through the real event system, at screen pixels from the top-left.
class InterfaceFixture : public SceneFixture
{
protected:
    ~InterfaceFixture() override { scenes.Clear(); } // components of a test may report into the test

    /// A touchable box centred at a screen point, 200 layout units square.
    engine::Node& Box(engine::Node& parent, const std::string& name, glm::vec2 screenCentre)
    {
        auto& node = parent.AddChild(name);
        node.Rect().SetAnchors({0, 0}, {0, 0}).SetSizeDelta({200, 200});
        node.Rect().SetPosition({screenCentre.x, screen.y - screenCentre.y, 0});
        node.AddComponent<engine::TouchArea>();
        return node;
    }

    /// One frame of input with one finger.
    void Touch(engine::TouchPhase phase, glm::vec2 at)
    {
        engine::InputState state;
        state.touches.push_back({0, phase, at});
        Feed(std::move(state));
    }

    void Feed(engine::InputState state)
    {
        input.BeginFrame(std::move(state));
        events.Process(input, now);
    }

    /// A press, then a release where it went down.
    void Tap(glm::vec2 at)
    {
        Touch(engine::TouchPhase::Began, at);
        Touch(engine::TouchPhase::Ended, at);
    }

    engine::Input input;
    engine::EventSystem events{scenes};
    double now = 0;
};

} // namespace support
