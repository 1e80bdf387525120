/*
 * Computes the easing curves from one "in" curve per family. `Evaluate` splits the enumerator into
 * family and form, and `Out` and `InOut` get theirs by mirroring `In`.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine
{

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Back = 1.70158F;

/// Four arcs, each a parabola through 1 at its middle bounce.
float OutBounce(float t)
{
    // `n` equals `d` squared, so neighbouring arcs meet at 1: at t = 1/d the first gives 1 and the
    // second 0.25 + 0.75.
    constexpr float n = 7.5625F;
    constexpr float d = 2.75F;
    const auto arc = [t](float middle, float lift) { return n * (t - middle / d) * (t - middle / d) + lift; };
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d)
        return arc(1.5F, 0.75F);
    if (t < 2.5F / d)
        return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

float InElastic(float t)
{
    // The formula misses 0 slightly at the start, so the ends are pinned.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return -std::pow(2.0F, 10 * t - 10) * std::sin((t * 10 - 10.75F) * (2 * Pi / 3));
}

float InExpo(float t)
{
    return t <= 0 ? 0 : std::pow(2.0F, 10 * t - 10);
}

float InBack(float t)
{
    return (Back + 1) * t * t * t - Back * t * t;
}

/// The "in" curve of each family; the "out" and "in-out" forms are built from it.
float In(Ease family, float t)
{
    switch (family)
    {
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return InExpo(t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return InBack(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    default: return t;
    }
}

float Out(Ease family, float t)
{
    return 1 - In(family, 1 - t);
}

float InOut(Ease family, float t)
{
    // Two half-size copies meet at 0.5; InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5F ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (ease == Ease::Linear)
        return t;
    // Relies on the enumerators' order, In, Out, InOut after Linear: OutQuad is 5, so index 4
    // gives family 4 (InQuad) and remainder 1 (Out).
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Ease>(index / 3 * 3 + 1); // the In member of the family
    switch (index % 3)
    {
    case 0: return In(family, t);
    case 1: return Out(family, t);
    default: return InOut(family, t);
    }
}

} // namespace engine
