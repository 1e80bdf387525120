/*
 * Turns a wrapped timer into a brightness for each leaf and recolours the ring every frame while
 * turning; a stop request is consumed by the next update, which leaves the colours as they are.
 */
#include "foundation/ui/SpinnerIosAnimator.h"

#include "engine/core/FrameTime.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace foundation
{

float SpinnerIosAnimator::Lit(int leaf, float timer, int percentVisible)
{
    // With 75 percent visible and the timer at 0, leaf 0 gives 1, leaf 3 about 0.67 and leaf 9
    // gives 0.
    float p = 1 - timer - static_cast<float>(leaf) * step;
    if (p < 0)
        p += 1;
    return std::clamp(1 - (100.0F / static_cast<float>(percentVisible)) * (1 - p), 0.0F, 1.0F);
}

void SpinnerIosAnimator::OnEnable()
{
    _stop = false; // the stop that disabling left was meant for the loop it ended, not for this one
    UpdateLeaves();
    _turning = true;
}

void SpinnerIosAnimator::Update(const engine::FrameTime& time)
{
    if (!_turning)
        return;
    if (std::exchange(_stop, false))
    {
        _turning = false;
        return;
    }
    _timer += time.delta * _look.colours.speed;
    // Keeps the turn within one round: 1.3 becomes 0.3.
    _timer -= std::floor(_timer);
    UpdateLeaves();
}

void SpinnerIosAnimator::UpdateLeaves()
{
    for (int leaf = 0; leaf < length; ++leaf)
        if (auto* graphic = _look.leafs[static_cast<std::size_t>(leaf)])
            graphic->SetColor(
                glm::mix(_look.colours.colorB, _look.colours.colorA, Lit(leaf, _timer, _look.colours.percentVisible)));
}

} // namespace foundation
