/*
 * Plays real clips through SDL's dummy driver, then repeats the calls with a driver that does not
 * exist. The first test follows two sources from one audio object and shows that their playing
 * states are separate; the second shows that sources still work as silent objects when no device
 * opens.
 */
#include "platform/desktop/MixerAudio.h"

#include "support/RecordingLogSink.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform::desktop
{
namespace
{

TEST(MixerAudio, PlaysClipsOnTheDummyDevice)
{
    // SDL chooses its driver when audio is opened, so the hint has to be set before MixerAudio is
    // built.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    support::RecordingLogSink sink;
    engine::Log log(sink);
    MixerAudio audio(QUORENDIL_ASSETS, log);
    ASSERT_TRUE(audio.HasDevice());
    const auto clip = audio.LoadClip("DealCards");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Length(), 0.05f);
    EXPECT_FALSE(audio.LoadClip("NoSuchSound"));
    auto effects = audio.CreateSource();
    auto music = audio.CreateSource();
    effects->PlayOneShot(clip);
    effects->PlayOneShot(clip); // overlapping, not replacing
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_FALSE(music->IsPlaying()); // each source has channels of its own
    // A volume above the range is held at its top: 2 becomes 1.
    effects->SetVolume(2);
    EXPECT_FLOAT_EQ(effects->Volume(), 1);
    effects->Stop();
    EXPECT_FALSE(effects->IsPlaying());
    music->SetClip(clip);
    music->SetLoop(true);
    music->Play();
    music->Pause();
    EXPECT_TRUE(music->IsPlaying()); // a paused clip still holds its place
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST(MixerAudio, WithoutADeviceTheGamePlaysSilently)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-device");
    support::RecordingLogSink sink;
    engine::Log log(sink);
    {
        MixerAudio audio(QUORENDIL_ASSETS, log);
        EXPECT_FALSE(audio.HasDevice());
        EXPECT_FALSE(audio.LoadClip("DealCards"));
        auto source = audio.CreateSource();
        source->PlayOneShot(nullptr);
        source->Play();
        source->SetVolume(0.5f);
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
        EXPECT_FALSE(source->IsPlaying());
    }
    // Read after the audio is destroyed, so the single line covers its teardown too; the failed
    // load and the calls on the source add none.
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].level, engine::LogLevel::Info);
    EXPECT_NE(sink.lines[0].text.find("No sound"), std::string::npos);
    // Hints hold for the whole process, so later tests would otherwise inherit the missing driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

} // namespace
} // namespace platform::desktop
