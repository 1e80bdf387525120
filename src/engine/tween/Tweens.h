#pragma once

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetIndex.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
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
    ~Tweens() { Clear(); }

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

    /// Kills every tween whose target is `watch`, those inside sequences too, in the order they were made;
    /// `complete` jumps each to its end first. A sequence of that target counts once, with what it holds.
    /// Answers how many. Tweens started meanwhile by their callbacks live on. It costs what the target's own
    /// tweens cost, however many others run.
    std::size_t Kill(const std::weak_ptr<const void>& watch, bool complete = false);
    [[nodiscard]] bool IsTweening(const std::weak_ptr<const void>& watch) const;
    /// Running tweens and sequences (not counting those inside sequences); endless and decorative ones only when
    /// asked.
    [[nodiscard]] std::size_t Count(bool endless = false) const;
    /// Each running tween that will end, as "position/total s", with "paused" when it is; for reports.
    [[nodiscard]] std::vector<std::string> Describe() const;

    /// The frame entry point.
    void Update(const FrameTime& frame);
    /// Ends every tween as the destructor does, so that what their callbacks hold goes now.
    void Clear();

private:
    std::shared_ptr<detail::TweenCore> Add(std::shared_ptr<detail::TweenCore> tween);
    void Step(detail::TweenCore& tween, const FrameTime& frame);
    [[nodiscard]] bool Running(const detail::TweenCore& tween) const { return !tween.parent && tween.Alive(); }
    /// A sequence around the tween has the same target, and goes with it.
    [[nodiscard]] static bool HeldByKilled(const detail::TweenCore& tween, const std::weak_ptr<const void>& watch);

    Log& _log;
    const FrameTime& _now;
    detail::TargetIndex _index; // before the tweens, which leave it as they go
    std::uint64_t _made = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> _active;
};

} // namespace engine
