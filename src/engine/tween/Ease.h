#pragma once

#include <functional>

namespace engine
{

/// The usual easing curves; each maps 0 to 0 and 1 to 1 (back and elastic overshoot on the way).
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// A curve of one's own, such as one drawn by an artist: time fraction in, progress out.
using EaseCurve = std::function<float(float)>;

[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace engine
