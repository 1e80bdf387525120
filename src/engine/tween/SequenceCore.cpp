#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cassert>

namespace engine::detail
{

namespace
{

/// Whether moving from `from` to `to` passes `at`, either way; the start of a pass counts going forwards only.
bool Crosses(double at, double from, double to)
{
    return from < to ? at > from && at <= to : at >= to && at < from;
}

} // namespace

SequenceCore::SequenceCore(Log& log, std::int64_t bornFrame) : TweenCore(log, bornFrame)
{
    ease = Ease::Linear; // its tweens bring their own easing
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween)
{
    Place(_end, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween)
{
    Place(_lastStart, std::move(tween));
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween)
{
    Place(at, std::move(tween));
}

void SequenceCore::AppendInterval(double seconds)
{
    _lastStart = _end;
    _end += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback)
{
    InsertCallback(_end, std::move(callback));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback)
{
    assert(!started && "a sequence is built before it starts");
    _lastStart = at;
    _end = std::max(_end, at);
    const auto later = std::ranges::upper_bound(_callbacks, at, {}, &Callback::at); // kept in order of time
    _callbacks.insert(later, {at, std::move(callback)});
}

void SequenceCore::Apply(double progress, int loop)
{
    if (loop != _loop && loopType != LoopType::Yoyo)
    {
        MoveTo(_end); // the rest of the loop that ended, then back to the start
        Rewind();
    }
    _loop = loop;
    if (Alive())
        MoveTo(progress * _end);
}

void SequenceCore::Ended()
{
    for (auto& child : _children)
        child.tween->Kill();
}

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween)
{
    const bool placeable = !started && tween.get() != this && !tween->parent && !tween->started && !tween->Endless();
    assert(placeable && "a fresh, finite tween goes into a sequence that has not started");
    if (!placeable)
        return;
    tween->parent = this;
    _lastStart = at;
    _end = std::max(_end, at + tween->Total());
    _children.push_back({at, std::move(tween)});
}

/// Callbacks and tweens in the order of time: tweens are brought up to each callback's moment, then it is called.
/// At one and the same moment a callback comes before the tweens that start there.
void SequenceCore::MoveTo(double time)
{
    const double from = std::exchange(_time, time);
    const bool forward = from <= time;
    const auto count = _callbacks.size();
    for (std::size_t i = 0; i < count && Alive(); ++i)
        Reach(_callbacks[forward ? i : count - 1 - i], from, time);
    DriveAll(time, true);
}

void SequenceCore::Reach(const Callback& callback, double from, double to)
{
    if (!Crosses(callback.at, from, to))
        return;
    DriveAll(callback.at, false);
    if (Alive())
        Call(callback.call);
}

void SequenceCore::DriveAll(double time, bool startsToo)
{
    for (std::size_t i = 0; i < _children.size() && Alive(); ++i)
        Drive(_children[i], time, startsToo);
}

void SequenceCore::Drive(Child& child, double time, bool startsToo)
{
    auto& tween = *child.tween;
    if (!tween.Alive())
        return;
    if (tween.TargetGone())
        return tween.Kill();
    const bool reached = startsToo ? time >= child.start : time > child.start;
    const double local = std::clamp(time - child.start, 0.0, tween.Total());
    if ((!reached && child.shown < 0) || local == child.shown)
        return;
    child.shown = local;
    tween.Seek(local);
}

void SequenceCore::Rewind()
{
    for (auto child = _children.rbegin(); child != _children.rend() && Alive(); ++child)
    {
        if (child->shown >= 0 && child->tween->Alive())
            child->tween->Seek(0);
        child->shown = -1;
    }
    _time = -1;
}

} // namespace engine::detail
