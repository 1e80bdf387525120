#pragma once

#include "engine/tween/TweenCore.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <functional>
#include <optional>

namespace engine
{

/// What a tween can animate.
template <typename V>
concept TweenValue =
    std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> || std::same_as<V, glm::vec4>;

namespace detail
{

/// A value read and written through a getter and a setter, from its value at the start (or a given one) to an end.
template <TweenValue V>
class PropertyTween final : public TweenCore
{
public:
    PropertyTween(Log& log, std::int64_t bornFrame, std::function<V()> get, std::function<void(V)> set, V end,
                  double duration)
        : TweenCore(log, bornFrame), _get(std::move(get)), _set(std::move(set)), _end(end), _duration(duration)
    {
    }

    void SetFrom(V start) { _from = start; }
    [[nodiscard]] double Span() const override { return _duration; }

protected:
    void Begin() override
    {
        _start = _from ? *_from : _get();
        _change = _end - _start;
    }
    void Apply(double progress, int loop) override
    {
        const auto laps = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0F;
        _set(_start + _change * (laps + static_cast<float>(progress)));
    }

private:
    std::function<V()> _get;
    std::function<void(V)> _set;
    V _end;
    double _duration;
    std::optional<V> _from;
    V _start{};
    V _change{};
};

/// A shake that swings out by `punch` and back, `vibrato` times, each swing past the start weighed by
/// `elasticity` (0: never past the start, 1: as far as out), dying away to rest at the start value.
template <TweenValue V>
class PunchTween final : public TweenCore
{
public:
    PunchTween(Log& log, std::int64_t bornFrame, std::function<V()> get, std::function<void(V)> set, V punch,
               double duration, int vibrato, float elasticity)
        : TweenCore(log, bornFrame),
          _get(std::move(get)),
          _set(std::move(set)),
          _punch(punch),
          _duration(duration),
          _vibrato(vibrato < 1 ? 1 : vibrato),
          _elasticity(elasticity)
    {
    }

    [[nodiscard]] double Span() const override { return _duration; }

protected:
    void Begin() override { _start = _get(); }
    void Apply(double progress, int /*loop*/) override { _set(_start + _punch * Swing(static_cast<float>(progress))); }

private:
    [[nodiscard]] float Swing(float t) const;

    std::function<V()> _get;
    std::function<void(V)> _set;
    V _punch;
    double _duration;
    int _vibrato;
    float _elasticity;
    V _start{};
};

/// The punch's shape over time: 0 at both ends.
float PunchSwing(float t, int vibrato, float elasticity);

template <TweenValue V>
float PunchTween<V>::Swing(float t) const
{
    return PunchSwing(t, _vibrato, _elasticity);
}

} // namespace detail

} // namespace engine
