/*
 * Shows a graphic and pulses its alpha until stopped; a new start replaces the running pulse.
 */
#include "game/model/PulsingHighlight.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NodeTweens.h"

namespace game
{

void PulsingHighlight::Start()
{
    Stop();
    _graphic.GetNode().SetActive(true);
    // The yoyo plays every second pass backwards, so the pause falls at full alpha and a whole
    // cycle takes 1.8 s.
    _pulse = _tweens.NewSequence()
                 .Append(engine::Fade(_tweens, _graphic, 1, 0.4).From(0.5F))
                 .AppendInterval(0.5)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(_graphic.Watch());
}

void PulsingHighlight::Stop()
{
    _pulse.Kill();
    _graphic.GetNode().SetActive(false);
}

bool PulsingHighlight::Shown() const
{
    return _graphic.GetNode().ActiveSelf();
}

} // namespace game
