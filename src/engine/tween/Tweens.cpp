/*
 * Holds the running tweens and drives them once a frame. Update steps each top-level tween by
 * scaled or unscaled time, then drops those that ended or were placed in a sequence, which holds
 * them from then on. Kill works from the target index instead of the list, so it also reaches
 * tweens inside sequences. Ended tweens stay in _active until an Update sweeps them out, so the
 * queries filter by Running.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/ExtractIf.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine
{

void Tweens::Clear()
{
    auto all = std::move(_active); // their callbacks' captures may reach back here while they are destroyed
    _active.clear();
}

Sequence Tweens::NewSequence()
{
    return Sequence(Add(std::make_shared<detail::SequenceCore>(_log, _now.frameCount)));
}

std::size_t Tweens::Kill(const std::weak_ptr<const void>& watch, bool complete)
{
    std::size_t killed = 0;
    // A tween inside a living sequence of the same target is skipped: it goes with the sequence,
    // and counting both would answer 2 for one kill.
    for (const auto& tween : _index.Of(watch)) // taken first: a callback may start tweens meanwhile
        if (!HeldByKilled(*tween, watch))
            killed += static_cast<std::size_t>(tween->KillTarget(watch, complete));
    return killed;
}

bool Tweens::HeldByKilled(const detail::TweenCore& tween, const std::weak_ptr<const void>& watch)
{
    for (const auto* outer = tween.parent; outer; outer = outer->parent)
        if (outer->Alive() && outer->Targets(watch))
            return true;
    return false;
}

bool Tweens::IsTweening(const std::weak_ptr<const void>& watch) const
{
    return std::ranges::any_of(_index.Of(watch), [this](const auto& tween) { return Running(*tween); });
}

std::size_t Tweens::Count(bool endless) const
{
    return static_cast<std::size_t>(std::ranges::count_if(
        _active, [&](const auto& tween) { return Running(*tween) && (endless || !tween->Decorative()); }));
}

std::vector<std::string> Tweens::Describe() const
{
    std::vector<std::string> described;
    for (const auto& tween : _active)
        if (Running(*tween) && !tween->Decorative())
            described.push_back(fmt::format("{:.2f}/{:.2f} s, made {} frames ago{}{}", tween->position, tween->Total(),
                                            _now.frameCount - tween->bornFrame, tween->paused ? ", paused" : "",
                                            tween->unscaled ? ", unscaled" : ""));
    return described;
}

void Tweens::Update(const FrameTime& frame)
{
    const auto count = _active.size(); // tweens started meanwhile wait for the next update
    // The pointer is copied because a tween made by a callback may reallocate _active during the
    // step.
    for (std::size_t i = 0; i < count; ++i)
        if (auto tween = _active[i]; Running(*tween))
            Step(*tween, frame);
    auto ended = ExtractIf(_active, [this](const auto& tween) { return !Running(*tween); });
}

std::shared_ptr<detail::TweenCore> Tweens::Add(std::shared_ptr<detail::TweenCore> tween)
{
    tween->AttachIndex(_index, ++_made);
    _active.push_back(tween);
    return tween;
}

void Tweens::Step(detail::TweenCore& tween, const FrameTime& frame)
{
    // Asked before the pause, so that a paused tween still dies with its target.
    if (tween.TargetGone())
        return tween.Kill();
    if (tween.paused)
        return;
    const bool born = tween.bornFrame == frame.frameCount; // shows its start in the frame it was made in
    // Made in frame 10 with a delta of 0.016, a tween seeks to 0 in frame 10 and to 0.016 in frame
    // 11.
    const double step = born ? 0 : tween.unscaled ? frame.unscaledDelta : frame.delta;
    try
    {
        tween.Seek(tween.position + step);
    }
    catch (const std::exception& error)
    {
        _log.Error("A tween failed and was killed: {}", error.what());
        tween.Kill();
    }
}

} // namespace engine
