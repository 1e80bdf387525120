#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::detail
{

/// Tweens and callbacks placed on one timeline. The sequence drives them by its own time, so its loops, ease,
/// pause and kill apply to all of them.
class SequenceCore final : public TweenCore
{
public:
    SequenceCore(Log& log, std::int64_t bornFrame);

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    [[nodiscard]] double Span() const override { return _end; }

protected:
    void Apply(double progress, int loop) override;
    void Ended() override;

private:
    struct Child
    {
        double start;
        std::shared_ptr<TweenCore> tween;
        double shown = -1; // the child's own position last shown; negative before it is reached
    };
    struct Callback
    {
        double at;
        std::function<void()> call;
    };

    void Place(double at, std::shared_ptr<TweenCore> tween);
    void MoveTo(double time);
    void Reach(const Callback& callback, double from, double to);
    void DriveAll(double time, bool startsToo);
    void Drive(Child& child, double time, bool startsToo);
    void Rewind();

    std::vector<Child> _children;
    std::vector<Callback> _callbacks;
    double _end = 0;
    double _lastStart = 0;
    double _time = -1; // negative before the first pass
    int _loop = 0;
};

} // namespace engine::detail
