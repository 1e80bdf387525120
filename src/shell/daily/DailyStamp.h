#pragma once

#include "engine/async/Task.h"

namespace engine
{
class CanvasGroup;
class Graphic;
class Node;
class Tweens;
} // namespace engine

namespace shell
{

/// The stamp of a month with every day won: it lands with a thump, throws confetti and a shine sweeps over it.
class DailyStamp
{
public:
    static constexpr double ANIMATION_DURATION = 0.1;
    static constexpr float MOVE_FROM = -100;
    static constexpr float SCALE_FROM = 2;
    static constexpr double BLICK_DELAY = 0.3;
    static constexpr double BLICK_FADING_DURATION = 0.02;
    static constexpr double BLICK_MOVE_DURATION = 0.2;
    static constexpr float BLICK_DISTANCE = 130;

    struct Parts
    {
        engine::Node& node;
        engine::CanvasGroup& canvasGroup;
        engine::Graphic& blick;
        engine::Node& particleSystem;
    };

    DailyStamp(engine::Tweens& tweens, Parts parts) : _tweens(tweens), _parts(parts) {}

    void SetEnabledView(bool enabled);
    engine::Task<> ShowAsync();

private:
    engine::Tweens& _tweens;
    Parts _parts;
};

} // namespace shell
