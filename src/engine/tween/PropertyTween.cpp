/*
 * Shapes a punch as a sine of `vibrato` full periods under an envelope that falls linearly to
 * zero.
 */
#include "engine/tween/PropertyTween.h"

#include <cmath>
#include <numbers>

namespace engine::detail
{

float PunchSwing(float t, int vibrato, float elasticity)
{
    const float swing = std::sin(t * 2 * std::numbers::pi_v<float> * static_cast<float>(vibrato));
    return (swing < 0 ? swing * elasticity : swing) * (1 - t);
}

} // namespace engine::detail
