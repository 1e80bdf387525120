#pragma once

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{

/// The tweens of one engine. A tween starts when it is made: it shows its start in the next update and advances
/// from the frame after the one it was made in. `now` is the engine's current frame time. Callbacks may start,
/// kill and complete tweens and destroy targets while they are called.
class Tweens
{
public:
    Tweens(Log& log, const FrameTime& now) : _log(log), _now(now) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    /// Ends every tween without calling back or resuming its awaiters; their tasks end with their owners.
    ~Tweens();

    /// From the value `get` reads when the tween starts to `end`, eased out-quad unless told otherwise.
    template <TweenValue V>
    Tween To(std::function<V()> get, std::function<void(V)> set, V end, double duration)
    {
        return Tween(Add(std::make_shared<detail::PropertyTween<V>>(_log, _now.frameCount, std::move(get),
                                                                    std::move(set), end, duration)));
    }
    /// Swings the value out by `punch` and back to where it was.
    template <TweenValue V>
    Tween Punch(std::function<V()> get, std::function<void(V)> set, V punch, double duration, int vibrato = 10,
                float elasticity = 1)
    {
        return Tween(Add(std::make_shared<detail::PunchTween<V>>(_log, _now.frameCount, std::move(get), std::move(set),
                                                                 punch, duration, vibrato, elasticity)));
    }
    /// An empty sequence, eased linearly unless told otherwise.
    Sequence NewSequence();

    /// Kills every tween whose target is `watch`, those inside sequences too; `complete` jumps each to its end
    /// first. Answers how many.
    std::size_t Kill(const std::weak_ptr<const void>& watch, bool complete = false);
    [[nodiscard]] bool IsTweening(const std::weak_ptr<const void>& watch) const;
    /// Running tweens and sequences (not counting those inside sequences); endless ones only when asked.
    [[nodiscard]] std::size_t Count(bool endless = false) const;

    /// The frame entry point.
    void Update(const FrameTime& frame);

private:
    std::shared_ptr<detail::TweenCore> Add(std::shared_ptr<detail::TweenCore> tween);
    void Step(detail::TweenCore& tween, const FrameTime& frame);
    [[nodiscard]] bool Running(const detail::TweenCore& tween) const { return !tween.parent && tween.Alive(); }

    Log& _log;
    const FrameTime& _now;
    std::vector<std::shared_ptr<detail::TweenCore>> _active;
};

} // namespace engine
