#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <functional>

namespace engine
{
class Input;
}

namespace shell
{

/// Turns a finger's travel into swipes: one for every 400 screen pixels that it goes mostly one way.
class SwipeController final : public engine::Component
{
public:
    static constexpr float SWIPE_THRESHOLD = 400;

    /// `accepting`: whether a swipe may be raised now; a swipe refused still moves the start on.
    SwipeController(engine::Node& node, const engine::Input& input, std::function<bool()> accepting = {});

    [[nodiscard]] float VerticalMove() const;
    [[nodiscard]] float HorizontalValMove() const;
    /// One touch sample: a press starts a swipe, a move or release continues it.
    void OnTouch(bool began, glm::vec2 position);

    engine::Event<> SwipeLeft;
    engine::Event<> SwipeRight;
    engine::Event<> SwipeUp;
    engine::Event<> SwipeDown;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void CheckSwipe();

    const engine::Input& _input;
    std::function<bool()> _accepting;
    glm::vec2 _fingerDown{};
    glm::vec2 _fingerUp{};
};

} // namespace shell
