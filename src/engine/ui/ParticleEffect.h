#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <random>
#include <vector>

namespace engine
{

/// How an effect emits: ranges are (least, most), picked evenly; lengths are layout units, angles degrees
/// (0 is rightwards, anticlockwise), times seconds.
struct ParticleSettings
{
    struct Burst
    {
        float time = 0;
        int count = 0;
    };

    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    float rate = 0; // particles a second
    std::vector<Burst> bursts;
    int maxParticles = 200;
    glm::vec2 lifetime{1, 1};
    glm::vec2 speed{100, 200};
    float direction = 90;
    float spread = 360;
    glm::vec2 gravity{0, 0};
    glm::vec2 size{20, 20};
    float endSize = 1; // the size at the end of a life, as a share of the size at its start
    glm::vec2 rotation{0, 0};
    glm::vec2 spin{0, 0}; // degrees a second
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 0};
    std::shared_ptr<const Sprite> sprite;
    unsigned seed = 1;
};

/// Sprites emitted from the node's pivot, in bursts and at a rate, moving under gravity and changing size and
/// colour over their lives. Time is the game's scaled time.
class ParticleEffect final : public Graphic
{
public:
    explicit ParticleEffect(Node& node, ParticleSettings settings = {});

    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }
    [[nodiscard]] const ParticleSettings& Settings() const { return _settings; }

    void Play();
    /// Stops emitting; the particles out live on.
    void Stop() { _emitting = false; }
    void Clear();
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    /// Emitting, or particles still out.
    [[nodiscard]] bool IsAlive() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] std::size_t ParticleCount() const { return _particles.size(); }
    void Emit(int count);

    void Paint(Painter& painter) override;
    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;

protected:
    void OnEnable() override;
    void Update(const FrameTime& time) override;

private:
    struct Particle
    {
        glm::vec2 position{};
        glm::vec2 velocity{};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
    };

    void Advance(float delta);
    void EmitDue(float from, float to);
    float Pick(glm::vec2 range);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::minstd_rand _random;
    float _time = 0;
    float _rateDebt = 0;
    bool _emitting = false;
};

} // namespace engine
