#pragma once

#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

#include <cassert>
#include <functional>
#include <memory>

namespace engine
{

class Tweens;

/// What single tweens and sequences share: settings that chain (`tween.SetDelay(0.2).SetEase(Ease::OutBack)`),
/// control, and `co_await`. A handle: once the tween has ended, every call does nothing. Settings are meant for a
/// tween that has not started; a tween placed in a sequence is controlled through the sequence (a kill aside).
template <typename Self>
class BasicTween
{
public:
    BasicTween() = default;

    Self& SetDelay(double seconds)
    {
        return Set([&](auto& core) { core.delay = seconds; });
    }
    Self& SetEase(Ease ease)
    {
        return Set([&](auto& core) {
            core.ease = ease;
            core.curve = nullptr;
        });
    }
    Self& SetEase(EaseCurve curve)
    {
        return Set([&](auto& core) { core.curve = std::move(curve); });
    }
    /// `count` negative: endless; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart)
    {
        return Set([&](auto& core) {
            core.loops = count == 0 ? 1 : count;
            core.loopType = type;
        });
    }
    /// Counts unscaled time, so it runs on while the game's time is slowed or stopped.
    Self& SetUnscaled(bool unscaled = true)
    {
        return Set([&](auto& core) { core.unscaled = unscaled; });
    }
    /// Ornament that an endless decoration starts now and then: counted with the endless tweens, so that it never
    /// keeps the game from coming to rest.
    Self& SetDecoration(bool decoration = true)
    {
        return Set([&](auto& core) { core.decoration = decoration; });
    }
    /// The tween dies with the owner of `watch` (a `Watch()` token), and `Tweens::Kill(watch)` reaches it.
    Self& SetTarget(std::weak_ptr<const void> watch)
    {
        return Set([&](auto& core) { core.SetTarget(std::move(watch)); });
    }
    Self& OnStart(std::function<void()> call)
    {
        return Set([&](auto& core) { core.onStart = std::move(call); });
    }
    Self& OnComplete(std::function<void()> call)
    {
        return Set([&](auto& core) { core.onComplete = std::move(call); });
    }
    Self& OnKill(std::function<void()> call)
    {
        return Set([&](auto& core) { core.onKill = std::move(call); });
    }

    void Pause()
    {
        Set([](auto& core) { core.paused = true; });
    }
    void Play()
    {
        Set([](auto& core) { core.paused = false; });
    }
    /// Ends the tween where it is, or first jumps to its end when `complete` is set.
    void Kill(bool complete = false)
    {
        auto core = _core.lock();
        if (core && complete)
            core->Complete();
        if (core)
            core->Kill();
    }
    /// Jumps to the end of the last loop (of the current one when endless), calls back and ends.
    void Complete()
    {
        if (auto core = _core.lock())
            core->Complete();
    }

    [[nodiscard]] bool IsActive() const
    {
        auto core = _core.lock();
        return core && core->Alive();
    }
    [[nodiscard]] bool IsPlaying() const
    {
        auto core = _core.lock();
        return core && core->Alive() && !core->paused;
    }

    /// Resumes the awaiter when the tween completes or is killed; answers whether it completed.
    detail::TweenWait operator co_await() const { return detail::TweenWait(_core.lock().get()); }

protected:
    explicit BasicTween(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    template <typename Change>
    Self& Set(Change&& change)
    {
        if (auto core = _core.lock())
            change(*core);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<detail::TweenCore> _core;

    template <typename>
    friend class BasicTween;
    friend class Sequence;
};

/// One value animated from its start to an end.
class Tween : public BasicTween<Tween>
{
public:
    Tween() = default;

    /// Starts from `start` rather than from the value the tween finds when it starts.
    template <TweenValue V>
    Tween& From(V start)
    {
        return Set([&](auto& core) {
            auto* property = dynamic_cast<detail::PropertyTween<V>*>(&core);
            assert(property && "From takes a value of the tween's own type");
            if (property)
                property->SetFrom(start);
        });
    }

private:
    friend class Tweens;
    friend class Sequence;
    using BasicTween::BasicTween;
};

/// Tweens and callbacks on one timeline: `Append` places after everything so far, `Join` at the start of the last
/// thing placed, `Insert` at a time. Build it in the frame it is made, before it starts.
class Sequence : public BasicTween<Sequence>
{
public:
    Sequence() = default;

    template <typename T>
    Sequence& Append(const BasicTween<T>& tween)
    {
        return Add(tween, [](auto& sequence, auto child) { sequence.Append(std::move(child)); });
    }
    template <typename T>
    Sequence& Join(const BasicTween<T>& tween)
    {
        return Add(tween, [](auto& sequence, auto child) { sequence.Join(std::move(child)); });
    }
    template <typename T>
    Sequence& Insert(double at, const BasicTween<T>& tween)
    {
        return Add(tween, [at](auto& sequence, auto child) { sequence.Insert(at, std::move(child)); });
    }
    Sequence& AppendInterval(double seconds)
    {
        return Edit([&](auto& sequence) { sequence.AppendInterval(seconds); });
    }
    Sequence& AppendCallback(std::function<void()> call)
    {
        return Edit([&](auto& sequence) { sequence.AppendCallback(std::move(call)); });
    }
    Sequence& InsertCallback(double at, std::function<void()> call)
    {
        return Edit([&](auto& sequence) { sequence.InsertCallback(at, std::move(call)); });
    }

    /// The sequence as a plain tween handle, to keep it with other tweens.
    [[nodiscard]] Tween AsTween() const { return Tween(_core); }

private:
    friend class Tweens;
    using BasicTween::BasicTween;

    template <typename Change>
    Sequence& Edit(Change&& change)
    {
        if (auto core = std::static_pointer_cast<detail::SequenceCore>(_core.lock()))
            change(*core);
        return *this;
    }
    template <typename T, typename Place>
    Sequence& Add(const BasicTween<T>& tween, Place&& place)
    {
        auto child = tween._core.lock();
        return Edit([&](auto& sequence) {
            if (child)
                place(sequence, std::move(child));
        });
    }
};

} // namespace engine
