#pragma once

#include "engine/tween/Tween.h"

namespace engine
{
class Graphic;
class Tweens;
} // namespace engine

namespace game
{

/// The pulse that marks a card or a pile: the graphic shows and swings between half and full alpha, 0.4 s
/// each way with a 0.5 s rest, until stopped.
class PulsingHighlight
{
public:
    PulsingHighlight(engine::Tweens& tweens, engine::Graphic& graphic) : _tweens(tweens), _graphic(graphic) {}

    void Start();
    /// Kills the pulse and hides the graphic.
    void Stop();
    [[nodiscard]] bool Shown() const;
    [[nodiscard]] engine::Graphic& Graphic() const { return _graphic; }

private:
    engine::Tweens& _tweens;
    engine::Graphic& _graphic;
    engine::Sequence _pulse;
};

} // namespace game
