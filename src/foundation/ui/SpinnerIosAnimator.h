#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "foundation/ui/Theme.h"

#include <glm/vec4.hpp>

#include <array>

namespace foundation
{

/// An activity spinner's twelve leaves, first at the top and then clockwise, and their colours.
struct SpinnerLook
{
    std::array<engine::Graphic*, 12> leafs{};
    SpinnerColours colours;
};

/// A ring of twelve leaves whose light runs round: the leaf at the turn's position is lit, the ones behind
/// it fade back to dim.
class SpinnerIosAnimator final : public engine::Component
{
public:
    static constexpr int length = 12;
    static constexpr float step = 1.0F / 12;

    SpinnerIosAnimator(engine::Node& node, SpinnerLook look) : Component(node), _look(look) {}

    void StopAnimation() { _stop = true; }
    [[nodiscard]] bool Turning() const { return _turning; }
    [[nodiscard]] float Timer() const { return _timer; }

    /// How lit leaf `a` is at turn position `timer`, from 0 (dim) to 1 (lit).
    [[nodiscard]] static float Lit(int leaf, float timer, int percentVisible);

protected:
    void OnEnable() override;
    void OnDisable() override { _stop = true; }
    void Update(const engine::FrameTime& time) override;

private:
    void UpdateLeaves();

    SpinnerLook _look;
    float _timer = 0;
    bool _stop = false;
    bool _turning = false;
};

} // namespace foundation
