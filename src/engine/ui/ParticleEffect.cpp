/*
 * Simulates particles and draws each as one quad. `Update` ages and moves the particles already
 * out, then has `EmitDue` work out what the clock has made due, and `Emit` appends that many with
 * randomly picked values, up to the maximum. Because moving comes first, new particles stay at the
 * pivot with age 0 until the next update. `Play` resets the generator, the clock and the rate's
 * leftover together, so each run starts from the same random sequence.
 */
#include "engine/ui/ParticleEffect.h"

#include "engine/core/FrameTime.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{

ParticleEffect::ParticleEffect(Node& node, ParticleSettings settings)
    : Graphic(node), _settings(std::move(settings)), _random(_settings.seed)
{
    SetRaycastTarget(false);
}

// Particles already out are kept and still count towards the maximum; call `Clear` first for an
// empty start.
void ParticleEffect::Play()
{
    _random.seed(_settings.seed);
    _time = _rateDebt = 0;
    _emitting = true;
    EmitDue(-1, 0); // bursts at time 0 go out at once
}

void ParticleEffect::Clear()
{
    _particles.clear();
    MarkVisualChange();
}

void ParticleEffect::Emit(int count)
{
    const float radians = glm::radians(_settings.direction);
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i)
    {
        const float angle = radians + glm::radians(Pick({-_settings.spread / 2, _settings.spread / 2}));
        const float speed = Pick(_settings.speed);
        _particles.push_back({{},
                              glm::vec2(std::cos(angle), std::sin(angle)) * speed,
                              0,
                              Pick(_settings.lifetime),
                              Pick(_settings.size),
                              Pick(_settings.rotation),
                              Pick(_settings.spin)});
    }
    MarkVisualChange();
}

void ParticleEffect::Paint(Painter& painter)
{
    const auto& world = Rect().LocalToWorld();
    const auto* texture = _settings.sprite ? _settings.sprite->texture.get() : nullptr;
    for (const auto& particle : _particles)
    {
        const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        // The end size is a share of the start size: size 20 with an end share of 0.5 is 15 at
        // half its life.
        const float size = particle.size * (1 + (_settings.endSize - 1) * t);
        const auto colour = (_settings.startColor + (_settings.endColor - _settings.startColor) * t) * PaintColor();
        const auto place = glm::rotate(glm::translate(world, glm::vec3(particle.position, 0)),
                                       glm::radians(particle.rotation), glm::vec3(0, 0, 1));
        painter.Quad(place, {glm::vec2(-size / 2), glm::vec2(size)}, texture, {}, colour);
    }
}

std::unique_ptr<Component> ParticleEffect::CloneTo(Node& target, const CloneMap&) const
{
    auto copy = std::make_unique<ParticleEffect>(target, _settings);
    copy->CopyGraphic(*this);
    return copy;
}

void ParticleEffect::OnEnable()
{
    Graphic::OnEnable();
    if (_settings.playOnEnable)
        Play();
}

void ParticleEffect::Update(const FrameTime& time)
{
    // The check comes before `Advance`, so the frame in which the last particle dies still marks a
    // change and the effect is redrawn empty.
    if (!IsAlive())
        return;
    Advance(time.delta);
    const float before = _time;
    _time += time.delta;
    if (_emitting)
        EmitDue(before, _time);
    MarkVisualChange();
}

void ParticleEffect::Advance(float delta)
{
    for (auto& particle : _particles)
    {
        particle.age += delta;
        particle.velocity += _settings.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::EmitDue(float from, float to)
{
    // Emission runs on the effect's own clock, which starts again each duration while it loops.
    const float duration = std::max(_settings.duration, 1e-3f);
    const int lastCycle = _settings.looping ? static_cast<int>(std::floor(to / duration)) : 0;
    // The window leaves out `from` and includes `to`, so a burst on a frame boundary goes out
    // once. Looping with duration 1, a step from 0.9 to 1.2 reaches a burst at time 0.1 through
    // cycle 1, at 1.1.
    for (const auto& burst : _settings.bursts)
        for (int cycle = static_cast<int>(std::floor(std::max(from, 0.0f) / duration)); cycle <= lastCycle; ++cycle)
            if (const float at = burst.time + static_cast<float>(cycle) * duration; at > from && at <= to)
                Emit(burst.count);
    const float end = _settings.looping ? to : std::min(to, duration);
    _rateDebt += std::max(0.0f, end - std::max(from, 0.0f)) * _settings.rate;
    const int due = static_cast<int>(_rateDebt);
    // The fraction is carried over: a rate of 50 at 60 frames a second owes 0.83, then 1.67, so
    // the second frame emits one and keeps 0.67.
    _rateDebt -= static_cast<float>(due);
    Emit(due);
    if (!_settings.looping && to >= duration)
        _emitting = false;
}

float ParticleEffect::Pick(glm::vec2 range)
{
    return std::uniform_real_distribution<float>(std::min(range.x, range.y), std::max(range.x, range.y))(_random);
}

} // namespace engine
