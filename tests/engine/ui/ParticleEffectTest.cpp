/*
 * Runs a particle effect in fixed time steps and checks how many particles live and where, how
 * large and how opaque one is drawn. Effect places a single effect at the centre of a canvas, and
 * Run moves the clock on. Successive runs add up, so the times in a test count from when its
 * effect was made.
 */
#include "engine/ui/ParticleEffect.h"

#include "engine/core/FrameTime.h"
#include "engine/ui/CanvasRenderer.h"
#include "support/RecordingRenderer.h"
#include "support/SceneFixture.h"

namespace
{

class ParticleEffectTest : public support::SceneFixture
{
protected:
    engine::ParticleEffect& Effect(engine::ParticleSettings settings)
    {
        auto& canvas = AddCanvas("canvas");
        return canvas.AddChild("effect").AddComponent<engine::ParticleEffect>(std::move(settings));
    }

    void Run(float seconds, float step = 0.1f)
    {
        // Sums of 0.1 in floats can end just short of the total, and without the small margin the
        // loop would then take one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += step)
        {
            time.delta = step;
            scenes.RunFirstFrameCalls();
            scenes.RunFrameCalls(time);
        }
    }

    engine::FrameTime time;
};

TEST_F(ParticleEffectTest, BurstsAndRateEmitOverTheDurationAndLivesEnd)
{
    engine::ParticleSettings settings;
    settings.duration = 1;
    settings.rate = 8; // one each frame of 1/8 s
    settings.bursts = {{0, 5}, {0.5f, 3}};
    settings.lifetime = {2, 2};
    auto& effect = Effect(settings);
    EXPECT_EQ(effect.ParticleCount(), 5u); // the opening burst goes out when it starts
    Run(1, 0.125f);
    EXPECT_EQ(effect.ParticleCount(), 5u + 3 + 8);
    EXPECT_FALSE(effect.IsEmitting());
    Run(1.25f, 0.125f);
    // At 2.25 s those born after 0.25 s live on: the burst at 0.5 s and six of the steady ones.
    EXPECT_EQ(effect.ParticleCount(), 3u + 6);
    Run(1, 0.125f);
    // By 3.25 s even the last particles, born at 1 s with two seconds to live, are gone.
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, AParticleFallsUnderGravityAndFadesOverItsLife)
{
    engine::ParticleSettings settings;
    settings.bursts = {{0, 1}};
    settings.speed = {100, 100};
    settings.direction = 0;
    settings.spread = 0;
    settings.gravity = {0, -200};
    settings.lifetime = {1, 1};
    settings.size = {10, 10};
    settings.endSize = 2;
    settings.startColor = {1, 1, 1, 1};
    settings.endColor = {1, 1, 1, 0};
    Effect(settings);
    Run(0.5f, 0.25f);
    support::RecordingRenderer renderer{glm::ivec2(screen)};
    engine::CanvasRenderer drawing(scenes);
    drawing.Draw(renderer);
    ASSERT_EQ(renderer.Last().draws.size(), 1u);
    const auto& draw = renderer.Last().draws[0];
    // Stepped twice by 0.25 s, the speed first: y = -12.5, then -12.5 - 25; the effect sits at the centre.
    EXPECT_NEAR(draw.destination.x + draw.destination.width / 2, 540 + 50, 1e-3f);
    EXPECT_NEAR(draw.destination.y + draw.destination.height / 2, 960 + 37.5f, 1e-3f);
    // The end size is a factor: halfway between 1 and 2 it makes 10 into 15.
    EXPECT_NEAR(draw.destination.width, 15, 1e-3f);
    EXPECT_NEAR(draw.color.a, 0.5f, 1e-3f);
}

TEST_F(ParticleEffectTest, ALoopingEffectEmitsAgainEachDurationUntilStopped)
{
    engine::ParticleSettings settings;
    settings.duration = 0.5f;
    settings.looping = true;
    settings.bursts = {{0.2f, 2}};
    settings.lifetime = {10, 10};
    auto& effect = Effect(settings);
    Run(1.5f);
    // Bursts of two at 0.2, 0.7 and 1.2 s, none of them old enough to die.
    EXPECT_EQ(effect.ParticleCount(), 6u);
    effect.Stop();
    Run(1);
    // Still looping, it would have added bursts at 1.7 and 2.2 s. Stopping ends only the emission;
    // the living particles stay.
    EXPECT_EQ(effect.ParticleCount(), 6u);
    EXPECT_TRUE(effect.IsAlive());
}

} // namespace
