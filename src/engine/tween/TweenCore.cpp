/*
 * Runs one timeline from its delay through its loops to a single end. Seek turns a time into a
 * loop and an eased fraction for Apply, while Complete jumps to the end of the last loop; both
 * finish through ReachEnd. Kill goes straight to Finish, which leaves the target index, calls back
 * and resumes the waiting coroutines. Callbacks may end the tween, so Alive is asked again after
 * Start and Apply.
 */
#include "engine/tween/TweenCore.h"

#include "engine/tween/TargetIndex.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine::detail
{

TweenCore::~TweenCore()
{
    LeaveIndex();
    DetachWaits();
}

double TweenCore::Total() const
{
    return Endless() ? std::numeric_limits<double>::infinity() : delay + Span() * loops;
}

bool TweenCore::Targets(const std::weak_ptr<const void>& watch) const
{
    // Compares control blocks, not pointers, so it still matches once the owner is gone. hasTarget
    // is needed because two empty weak pointers are equivalent too.
    return hasTarget && !target.owner_before(watch) && !watch.owner_before(target);
}

void TweenCore::SetTarget(std::weak_ptr<const void> watch)
{
    // Must come before target changes, since the index finds the bucket by the old one.
    LeaveIndex();
    target = std::move(watch);
    hasTarget = true;
    if (_index && Alive())
        _index->Add(target, *this);
}

void TweenCore::AttachIndex(TargetIndex& index, std::uint64_t serial)
{
    assert(!hasTarget && "a tween joins its store's index before it has a target");
    _index = &index;
    _serial = serial;
}

/// Only a living tween with a target is listed.
void TweenCore::LeaveIndex()
{
    if (_index && hasTarget && Alive())
        _index->Remove(target, *this);
}

void TweenCore::Seek(double to)
{
    position = std::min(to, Total());
    if (!started && position < delay)
        return;
    if (!started)
        Start();
    if (!Alive())
        return;
    const auto [loop, fraction] = Locate(position - delay);
    Apply(Eased(fraction), loop);
    // Cleared once a sequence moves the tween back before its end, so that the next pass calls
    // onComplete again.
    _atEnd = _atEnd && position >= Total();
    if (Alive() && position >= Total())
        ReachEnd();
}

void TweenCore::Complete()
{
    if (Alive() && !started)
        Start();
    if (!Alive())
        return;
    const int loop = LastLoop();
    position = Endless() ? position : Total();
    // A yoyo of two loops ends on loop 1, where Directed turns 1 into 0, so it finishes back at
    // its start.
    Apply(Eased(Directed(1, loop)), loop);
    if (Alive())
        ReachEnd();
}

void TweenCore::Kill()
{
    Finish(State::Killed);
}

int TweenCore::KillTarget(const std::weak_ptr<const void>& watch, bool complete)
{
    if (!Alive() || !Targets(watch))
        return 0;
    if (complete)
        Complete();
    Kill();
    return 1;
}

void TweenCore::RemoveWait(TweenWait* wait)
{
    std::erase(_waiting, wait);
}

void TweenCore::DetachWaits()
{
    for (auto* wait : std::exchange(_waiting, {}))
        wait->_core = nullptr;
}

void TweenCore::Call(const std::function<void()>& callback)
{
    if (!callback)
        return;
    try
    {
        auto call = callback; // the callback may replace itself
        call();
    }
    catch (const std::exception& error)
    {
        _log->Error("A tween's callback failed: {}", error.what());
    }
}

void TweenCore::Start()
{
    started = true;
    Begin();
    Call(onStart);
}

/// A tween inside a sequence stays with it, to be played again by its loops; it ends when the sequence ends.
void TweenCore::ReachEnd()
{
    if (!parent)
        return Finish(State::Completed);
    if (std::exchange(_atEnd, true))
        return;
    Call(onComplete);
    ResumeWaits(true);
}

void TweenCore::Finish(State end)
{
    if (!Alive())
        return;
    // Comes before the state changes, as LeaveIndex does nothing for a tween that is no longer
    // alive. The state is then set ahead of the callbacks, so a Kill from inside them returns at
    // once.
    LeaveIndex();
    state = end;
    if (end == State::Completed)
        Call(onComplete);
    Call(onKill);
    Ended();
    ResumeWaits(end == State::Completed);
}

/// One at a time, so that a waiter which destroys another waiting coroutine takes it off the list first.
void TweenCore::ResumeWaits(bool completed)
{
    while (!_waiting.empty())
    {
        auto* wait = _waiting.front();
        _waiting.erase(_waiting.begin());
        wait->Resume(completed);
    }
}

std::pair<int, double> TweenCore::Locate(double time) const
{
    const double span = Span();
    // At the very end the division would give the start of a loop too many: 3 loops of 2 s at time
    // 6 make 3 laps, so the answer is loop 2 at its end instead.
    if (span <= 0 || time >= Total() - delay)
        return {LastLoop(), Directed(1, LastLoop())};
    const double laps = std::max(time, 0.0) / span;
    const int loop = static_cast<int>(laps);
    // With a span of 2 and time 2.5, laps is 1.25: loop 1 at 0.25, or at 0.75 for a yoyo.
    return {loop, Directed(laps - loop, loop)};
}

double TweenCore::Directed(double fraction, int loop) const
{
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction;
}

double TweenCore::Eased(double fraction) const
{
    const auto t = static_cast<float>(fraction);
    return curve ? curve(t) : Evaluate(ease, t);
}

int TweenCore::CurrentLoop() const
{
    const double span = Span();
    return span <= 0 ? 0 : static_cast<int>(std::max(position - delay, 0.0) / span);
}

int TweenCore::LastLoop() const
{
    return Endless() ? CurrentLoop() : std::max(loops, 1) - 1;
}

TweenWait::TweenWait(TweenWait&& other) noexcept : _core(other._core)
{
    assert(!other._waiting && "moved while waiting");
}

TweenWait::~TweenWait()
{
    if (_waiting && _core)
        _core->RemoveWait(this);
}

void TweenWait::await_suspend(std::coroutine_handle<> self)
{
    _self = self;
    _waiting = true;
    _core->AddWait(this);
}

void TweenWait::Resume(bool completed)
{
    _completed = completed;
    // Cleared before resuming, since the coroutine may destroy this wait, whose destructor would
    // otherwise go back to the tween. For the same reason no member is touched after the resume.
    _core = nullptr;
    _self.resume();
}

} // namespace engine::detail
