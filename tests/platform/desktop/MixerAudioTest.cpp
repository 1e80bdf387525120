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

} // namespace
} // namespace platform::desktop
