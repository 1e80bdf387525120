/*
 * Checks the sound manager that gives game sounds a voice each and sends calendar sounds through
 * one shared one-shot voice. Play consults the sound switch and the sounds already running before
 * it starts anything, so the order of the calls matters in these tests. The results are read from
 * the recorded voices.
 */
#include "foundation/Fakes.h"
#include "foundation/audio/SoundManager.h"
#include "support/CountingPreferences.h"
#include "support/RecordingVoices.h"

#include <gtest/gtest.h>

namespace foundation
{
namespace
{

using Sound = SoundManager::Sound;

class OlderSounds : public ::testing::Test
{
protected:
    // The cast holds because the manager below is built on RecordingVoices.
    support::RecordedVoice& Voice(Sound sound) { return static_cast<support::RecordedVoice&>(sounds.Source(sound)); }

    support::CountingPreferences store;
    fakes::Switches settings{store};
    support::RecordingVoices audio;
    SoundManager sounds{audio, settings};
};

TEST_F(OlderSounds, GameSoundsStartTheirOwnVoiceAndCalendarSoundsPlayOnce)
{
    sounds.Play(Sound::DeckClick);
    EXPECT_TRUE(Voice(Sound::DeckClick).playing);
    EXPECT_EQ(static_cast<support::VoiceClip&>(*Voice(Sound::NoMoreMoves).clip).name, "NoMoreMoves");
    sounds.Play(Sound::Applause);
    auto& oneShot = static_cast<support::RecordedVoice&>(sounds.OneShotPlayer());
    EXPECT_EQ(oneShot.Clips(), std::vector<std::string>{"Applause"});
    // An id outside the enumeration is ignored, so the one-shot voice still has only the applause.
    sounds.Play(static_cast<Sound>(40));
    EXPECT_EQ(oneShot.heard.size(), 1U);
}

TEST_F(OlderSounds, AMoveClickWaitsOutAFailedMoveAndAReturnSilencesTheRest)
{
    sounds.Play(Sound::MoveFailed);
    sounds.Play(Sound::MoveClick);
    // The failed move is still sounding, so the click is dropped rather than queued.
    EXPECT_FALSE(Voice(Sound::MoveClick).playing);
    sounds.Play(Sound::DeckReshuffle);
    sounds.Play(Sound::ReturnMove);
    EXPECT_FALSE(Voice(Sound::MoveFailed).playing);
    EXPECT_FALSE(Voice(Sound::DeckReshuffle).playing);
    // The return move stops the two running sounds before it starts, which leaves itself as the
    // single playing one.
    EXPECT_EQ(sounds.PlayingSounds().size(), 1U);
    EXPECT_TRUE(Voice(Sound::ReturnMove).playing);
}

TEST_F(OlderSounds, WithTheSoundSwitchOffNothingStarts)
{
    settings.sound.Set(false);
    sounds.Play(Sound::WinAnimationSound);
    sounds.SetLoopCardSoundState(true);
    EXPECT_TRUE(sounds.PlayingSounds().empty());
    EXPECT_FALSE(sounds.CardsFlipFromTriangle().IsPlaying());
    settings.sound.Set(true);
    // Turning the switch back on does not start the loop by itself; the state has to be requested
    // again.
    sounds.SetLoopCardSoundState(true);
    EXPECT_TRUE(sounds.CardsFlipFromTriangle().IsPlaying());
    sounds.SetLoopCardSoundState(false);
    EXPECT_FALSE(sounds.CardsFlipFromTriangle().IsPlaying());
}

} // namespace
} // namespace foundation
