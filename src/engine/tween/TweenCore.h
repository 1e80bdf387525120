#pragma once

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

enum class LoopType
{
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop runs backwards
    Incremental, // each loop goes on from where the last one ended
};

namespace detail
{

class TargetIndex;
class TweenWait;

/// The timeline shared by single tweens and sequences: delay, loops, easing, callbacks and the end, by completion
/// or by kill. A tween inside a sequence is driven by it and ends with it.
class TweenCore : public std::enable_shared_from_this<TweenCore>
{
public:
    enum class State
    {
        Playing,
        Completed,
        Killed,
    };

    TweenCore(Log& log, std::int64_t born) : bornFrame(born), _log(&log) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    /// One loop's length in seconds, without the delay.
    [[nodiscard]] virtual double Span() const = 0;
    /// Delay and every loop; infinite for endless loops.
    [[nodiscard]] double Total() const;
    [[nodiscard]] bool Alive() const { return state == State::Playing; }
    [[nodiscard]] bool Endless() const { return loops < 0; }
    /// Endless, or ornament that an endless decoration started: neither keeps the game from rest.
    [[nodiscard]] bool Decorative() const { return Endless() || decoration; }
    [[nodiscard]] bool TargetGone() const { return hasTarget && target.expired(); }
    [[nodiscard]] bool Targets(const std::weak_ptr<const void>& watch) const;
    /// The tween dies with the owner of `watch`; while it lives, its store's index lists it under `watch`.
    void SetTarget(std::weak_ptr<const void> watch);
    /// Made by a store with this index, as its `serial`-th tween.
    void AttachIndex(TargetIndex& index, std::uint64_t serial);
    /// The store's index is gone.
    void DetachIndex() { _index = nullptr; }
    [[nodiscard]] std::uint64_t Serial() const { return _serial; }

    /// Moves to `position` seconds from the start (delay included): starts, applies, reaches the end.
    void Seek(double position);
    void Complete();
    void Kill();
    /// Kills this tween, with what it holds, when its target is `watch`; answers 1 then, else 0.
    int KillTarget(const std::weak_ptr<const void>& watch, bool complete);

    void AddWait(TweenWait* wait) { _waiting.push_back(wait); }
    void RemoveWait(TweenWait* wait);
    /// Forgets every waiter without resuming it; for a tween store that is being torn down.
    void DetachWaits();

    // Settings, fixed before the tween starts.
    double delay = 0;
    int loops = 1; // negative: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseCurve curve;
    bool unscaled = false;
    bool paused = false;
    bool decoration = false; // counted as endless
    bool hasTarget = false;  // set through `SetTarget`, which keeps the index
    std::weak_ptr<const void> target;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    TweenCore* parent = nullptr;

    // Progress.
    std::int64_t bornFrame;
    double position = 0;
    bool started = false;
    State state = State::Playing;

protected:
    /// Reads the start value, when the tween starts after its delay.
    virtual void Begin() {}
    /// Shows the tween at the eased progress `progress` of loop `loop`.
    virtual void Apply(double progress, int loop) = 0;
    /// After the tween ended, before its waiters resume.
    virtual void Ended() {}
    void Call(const std::function<void()>& callback);
    [[nodiscard]] Log& Logger() const { return *_log; }

private:
    void Start();
    void ReachEnd();
    void Finish(State end);
    void ResumeWaits(bool completed);
    /// The loop and the fraction of it (turned round on the way back of a yoyo) at `time` after the delay.
    [[nodiscard]] std::pair<int, double> Locate(double time) const;
    [[nodiscard]] double Directed(double fraction, int loop) const;
    [[nodiscard]] double Eased(double fraction) const;
    [[nodiscard]] int CurrentLoop() const;
    [[nodiscard]] int LastLoop() const;
    void LeaveIndex();

    Log* _log;
    TargetIndex* _index = nullptr;
    std::uint64_t _serial = 0;
    bool _atEnd = false;
    std::vector<TweenWait*> _waiting;
};

/// `co_await tween`: resumes when the tween completes or is killed, answering whether it completed.
class TweenWait
{
public:
    explicit TweenWait(TweenCore* core) : _core(core) {}
    TweenWait(TweenWait&& other) noexcept;
    TweenWait(const TweenWait&) = delete;
    TweenWait& operator=(const TweenWait&) = delete;
    TweenWait& operator=(TweenWait&&) = delete;
    ~TweenWait();

    [[nodiscard]] bool await_ready() const { return !_core || !_core->Alive(); }
    void await_suspend(std::coroutine_handle<> self);
    bool await_resume() const { return _completed; }

private:
    friend class TweenCore;
    void Resume(bool completed);

    TweenCore* _core;
    std::coroutine_handle<> _self;
    bool _completed = false;
    bool _waiting = false;
};

} // namespace detail

} // namespace engine
