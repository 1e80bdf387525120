/*
 * Animates a single x or y of a rectangle's anchors or size delta. The six public functions differ
 * just in the getter and setter pair and the axis they hand to one shared helper, which reads the
 * whole vector, replaces one component and writes it back.
 */
#include "foundation/ui/RectAxisTweens.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace foundation
{

namespace
{

using Getter = glm::vec2 (engine::RectTransform::*)() const;
using Setter = engine::RectTransform& (engine::RectTransform::*)(glm::vec2);

/// One axis (0 for x, 1 for y) of a vector property of the rectangle.
engine::Tween AxisTween(engine::Tweens& tweens, engine::RectTransform& rect, Getter get, Setter set, int axis,
                        float endValue, double duration, bool snapping)
{
    // Read once, here: 1 - axis turns 0 into 1 and 1 into 0. Each step writes this stored value
    // back, so a change made to the other axis while the tween runs is overwritten.
    const float other = (rect.*get)()[1 - axis];
    // Both lambdas hold the rectangle by reference, so it has to outlive the tween.
    return tweens
        .To<float>([&rect, get, axis] { return (rect.*get)()[axis]; },
                   [&rect, set, axis, other, snapping](float value) {
                       glm::vec2 vector;
                       // The rounding touches the written value alone: 10.4 is set as 10, while
                       // the tween itself goes on from its unrounded value.
                       vector[axis] = snapping ? std::round(value) : value;
                       vector[1 - axis] = other;
                       (rect.*set)(vector);
                   },
                   endValue, duration)
        .SetTarget(rect.GetNode().Watch());
}

} // namespace

// Anchors are fractions of the parent, so snapping suits them badly as a glide: from 0 to 1 the
// edge jumps at 0.5.
engine::Tween DOAnchorMinX(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping)
{
    using R = engine::RectTransform;
    return AxisTween(tweens, rect, &R::AnchorMin, &R::SetAnchorMin, 0, endValue, duration, snapping);
}

engine::Tween DOAnchorMinY(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping)
{
    using R = engine::RectTransform;
    return AxisTween(tweens, rect, &R::AnchorMin, &R::SetAnchorMin, 1, endValue, duration, snapping);
}

engine::Tween DOAnchorMaxX(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping)
{
    using R = engine::RectTransform;
    return AxisTween(tweens, rect, &R::AnchorMax, &R::SetAnchorMax, 0, endValue, duration, snapping);
}

engine::Tween DOAnchorMaxY(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping)
{
    using R = engine::RectTransform;
    return AxisTween(tweens, rect, &R::AnchorMax, &R::SetAnchorMax, 1, endValue, duration, snapping);
}

engine::Tween DOSizeDeltaX(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping)
{
    using R = engine::RectTransform;
    return AxisTween(tweens, rect, &R::SizeDelta, &R::SetSizeDelta, 0, endValue, duration, snapping);
}

engine::Tween DOSizeDeltaY(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping)
{
    using R = engine::RectTransform;
    return AxisTween(tweens, rect, &R::SizeDelta, &R::SetSizeDelta, 1, endValue, duration, snapping);
}

} // namespace foundation
