/*
 * Drives the audio classes and the vibration controller against recording fakes and checks what
 * would be heard or felt. A request goes through the provider, which consults the switches and the
 * ad state, to the manager, which plays clips and fades volumes on three recorded voices. The
 * fades run on the frame loop's tweens, so a volume moves only when a test runs frames. The ladder
 * sits on top of the provider and picks the clip for each foundation hit.
 */
#include "foundation/Fakes.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/FoundationSoundManager.h"
#include "foundation/audio/VibrationController.h"
#include "support/CountingPreferences.h"
#include "support/FrameLoop.h"
#include "support/RecordingVoices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace foundation
{
namespace
{

using fakes::Ads;
using fakes::Switches;
using support::RecordedVoice;
using support::RecordingVoices;

using namespace std::chrono_literals;

/// The audio configuration as the asset build writes it.
nlohmann::json AudioConfigJson()
{
    // The macro must expand to a string literal, because it is joined to the file name by literal
    // concatenation. If the file can't be opened, the parse below throws, so a fixture never runs
    // with an empty configuration.
    std::ifstream file(QUORENDIL_TEST_DATA "/AudioConfig.json");
    return nlohmann::json::parse(file);
}

class Sound : public ::testing::Test
{
protected:
    // The provider gets its manager in a second step, as the scene would hand it over. The body
    // runs after all the members below are built, so the manager is ready by then.
    Sound() { provider.Initialize(manager); }

    // The voices are told apart only by their place in audio.sources, so these three indices
    // depend on the order in which the voices are created.
    RecordedVoice& Music() { return *audio.sources[0]; }
    RecordedVoice& Common() { return *audio.sources[1]; }
    RecordedVoice& Effects() { return *audio.sources[2]; }

    // Members are built in this order, and the later ones take references to the earlier ones: the
    // configuration needs the voices, the manager needs all three before it, and the ladder needs
    // the provider. Moving a line up would hand out a reference to something not yet built.
    support::FrameLoop loop;
    support::CountingPreferences store;
    Switches settings{store};
    Ads ads;
    RecordingVoices audio;
    AudioConfig config = AudioConfig::FromJson(AudioConfigJson(), audio);
    AudioManager manager{audio, loop.tweens, config};
    AudioProvider provider{settings, ads};
    FoundationSoundManager ladder{provider};
};

TEST(AudioProviderAlone, DoesNothingBeforeTheSceneHandsItTheManager)
{
    support::CountingPreferences store;
    Switches settings(store);
    Ads ads;
    AudioProvider provider(settings, ads);
    provider.PlayCommon(Sounds::InterfaceClick);
    provider.PlayEffect(Sounds::DealCards);
    provider.StopCommon();
    provider.SetMusicVolume(0.5F);
    provider.PlayBackgroundMusicIfEnabled();
    EXPECT_FALSE(provider.IsEffectPlaying());
    EXPECT_EQ(provider.GetClip(Sounds::WinAnimation), nullptr);
}

TEST_F(Sound, TheConfigurationNamesEachClipByItsFileAndTheMusicBesideTheSounds)
{
    EXPECT_EQ(static_cast<support::VoiceClip&>(*config.music).name, "../Music/Table");
    // Ten clips, one for each ladder step from 0 to 9.
    ASSERT_EQ(config.gameEffects.moveCardToSlotClip.size(), 10U);
    // An empty section and wholly absent ones are both accepted: single clips become null and the
    // clip list becomes empty, with no exception.
    const auto partial = AudioConfig::FromJson(nlohmann::json::parse(R"({"UI": {}})"), audio);
    EXPECT_EQ(partial.ui.interfaceClickClip, nullptr);
    EXPECT_EQ(partial.music, nullptr);
    EXPECT_TRUE(partial.gameEffects.moveCardToSlotClip.empty());
}

TEST_F(Sound, EachSoundPlaysItsClipOnItsVoiceAndStrayIdsClick)
{
    provider.PlayCommon(Sounds::InterfaceClick);
    provider.PlayEffect(Sounds::NoMoreMoves);
    // 99 stands for an id with no clip of its own. It falls back to the interface click but stays
    // on the effects voice, where it was asked for.
    provider.PlayEffect(static_cast<Sounds>(99));
    ASSERT_EQ(Common().heard.size(), 1U);
    EXPECT_EQ(Common().heard[0].clip, "InterfaceClick");
    ASSERT_EQ(Effects().heard.size(), 2U);
    EXPECT_EQ(Effects().heard[0].clip, "NoMoreMoves");
    EXPECT_EQ(Effects().heard[1].clip, "InterfaceClick");
    EXPECT_EQ(static_cast<support::VoiceClip&>(*provider.GetClip(Sounds::MonthSuccess)).name, "MonthSuccess");
}

TEST_F(Sound, WithTheSoundSwitchOffNothingIsHeardButTheLadderClimbs)
{
    settings.sound.Set(false);
    provider.PlayCommon(Sounds::InterfaceClick);
    provider.PlayEffect(Sounds::DealCards);
    ladder.PlayHitFoundationSound(false);
    ladder.PlayHitFoundationSound(false);
    EXPECT_TRUE(Common().heard.empty());
    EXPECT_TRUE(Effects().heard.empty());
    // The step counts hits, not sounds: two silent hits still lead from 0 to 2, so switching the
    // sound on again continues at the right note.
    EXPECT_EQ(ladder.CurrentSoundID(), 2);
}

TEST_F(Sound, ASoundRightAfterAStopPlaysAtFullVolume)
{
    provider.PlayCommon(Sounds::InterfaceClick);
    provider.StopCommon();
    // A plain frame and one of 0.2 seconds leave the half-second fade part-way, with the volume
    // already below 1 and the voice not yet stopped.
    loop.Frame();
    loop.Frame(0.2);
    EXPECT_LT(Common().volume, 1);
    provider.PlayCommon(Sounds::DeckClick);
    EXPECT_EQ(Common().stops, 1); // the fade-out was completed first
    ASSERT_EQ(Common().heard.size(), 2U);
    EXPECT_EQ(Common().heard[1].volume, 1);
    // Running on for a second proves that no remnant of the old fade pulls the volume down under
    // the new sound.
    loop.Run(1);
    EXPECT_EQ(Common().volume, 1);
}

TEST_F(Sound, AStopFadesOutOverHalfASecondThenStops)
{
    provider.PlayEffect(Sounds::WinAnimation);
    provider.StopEffect();
    // 0.4 seconds is short of the half-second fade and the voice still plays; 0.2 more makes 0.6
    // and it has stopped.
    loop.Run(0.4);
    EXPECT_TRUE(provider.IsEffectPlaying());
    loop.Run(0.2);
    EXPECT_FALSE(provider.IsEffectPlaying());
    // The volume is back at 1 after the stop, otherwise the next effect would start silent.
    EXPECT_EQ(Effects().volume, 1);
}

TEST_F(Sound, TheMusicSwitchFadesTheMusicInAndOutOverASecond)
{
    settings.music.Set(true);
    // The manager's flag turns before any frame has run, while the voice itself is looked at after
    // one.
    EXPECT_TRUE(manager.IsMusicPlaying);
    loop.Frame();
    EXPECT_TRUE(Music().playing);
    loop.Run(0.5);
    EXPECT_GT(Music().volume, 0.2F);
    EXPECT_LT(Music().volume, 1);
    loop.Run(0.6);
    EXPECT_EQ(Music().volume, 1);

    settings.music.Set(false);
    loop.Run(0.5);
    // Half-way through the fade-out the music must still be running; the pause comes only once the
    // volume has reached 0.
    EXPECT_FALSE(Music().paused);
    loop.Run(0.6);
    EXPECT_EQ(Music().volume, 0);
    EXPECT_TRUE(Music().paused);
}

TEST_F(Sound, AnAdSilencesPlayingMusicAndTheSwitchDecidesWhetherItReturns)
{
    settings.music.Set(true);
    provider.PlayBackgroundMusicIfEnabled();
    loop.Run(3.1);
    ads.Show(true);
    // The flag drops as soon as the ad shows, though the volume takes another second to follow.
    EXPECT_FALSE(manager.IsMusicPlaying);
    loop.Run(1.1);
    EXPECT_EQ(Music().volume, 0);
    ads.Show(false);
    loop.Run(1.1);
    EXPECT_EQ(Music().volume, 1);

    settings.music.Set(false);
    loop.Run(1.1);
    // With the switch off, the end of an ad must not bring the music back, so both the volume and
    // the flag stay down.
    ads.Show(true);
    ads.Show(false);
    loop.Run(1.1);
    EXPECT_EQ(Music().volume, 0);
    EXPECT_FALSE(manager.IsMusicPlaying);
}

TEST_F(Sound, TheMusicVolumeMovesOnlyWithTheMusicSwitchOn)
{
    // The music switch is off by default in the fake settings, so this request must neither change
    // the volume nor start the voice.
    provider.SetMusicVolume(0.5F);
    loop.Run(1.1);
    EXPECT_EQ(Music().volume, 0);
    EXPECT_FALSE(Music().playing);
    settings.music.Set(true);
    loop.Run(1.1);
    provider.SetMusicVolume(0.5F);
    loop.Run(1.1);
    EXPECT_FLOAT_EQ(Music().volume, 0.5F);
    EXPECT_TRUE(manager.IsMusicPlaying);
}

TEST_F(Sound, FoundationHitsClimbTheLadderAndRestartAfterTenQuietSeconds)
{
    // Twelve hits half a second apart never reach the quiet limit. They play steps 0 to 9, and the
    // last two repeat step 9 because the ladder does not climb past its top.
    for (int hit = 0; hit < 12; ++hit)
    {
        ladder.PlayHitFoundationSound(false);
        ladder.Update(0.5F);
    }
    std::vector<std::string> expected;
    for (int step = 0; step < 10; ++step)
        expected.push_back("Foundation." + std::to_string(step));
    expected.insert(expected.end(), {"Foundation.9", "Foundation.9"});
    EXPECT_EQ(Common().Clips(), expected);

    // The loop's last update already counted 0.5 quiet seconds. Adding 9.4 gives 9.9, which keeps
    // step 9, and 0.2 more gives 10.1, which restarts the ladder.
    ladder.Update(9.4F);
    EXPECT_EQ(ladder.CurrentSoundID(), 9);
    ladder.Update(0.2F);
    ladder.PlayHitFoundationSound(false);
    EXPECT_EQ(Common().Clips().back(), "Foundation.0");
}

TEST_F(Sound, AnUndoStepsTheLadderBack)
{
    for (int hit = 0; hit < 3; ++hit)
        ladder.PlayHitFoundationSound(false);
    // Three hits played steps 0, 1 and 2 and left the ladder at 3. The undo takes it to 2, so the
    // next hit repeats Foundation.2.
    ladder.OnUndoUse();
    ladder.PlayHitFoundationSound(false);
    EXPECT_EQ(Common().Clips().back(), "Foundation.2");
    ladder.ResetAutosolveSound();
    // An undo at step 0 leaves it at 0; a negative step would name no clip.
    ladder.OnUndoUse();
    EXPECT_EQ(ladder.CurrentSoundID(), 0);
}

TEST_F(Sound, AutoSolveAtTheTopPlaysItsOwnClipWhenTheEffectsVoiceIsFree)
{
    // Nine hits play steps 0 to 8 on the common voice and leave the ladder at 9, from where
    // auto-solve switches to its own clip on the effects voice.
    for (int hit = 0; hit < 9; ++hit)
        ladder.PlayHitFoundationSound(true);
    EXPECT_EQ(ladder.CurrentSoundID(), 9);
    ladder.PlayHitFoundationSound(true);
    // This hit makes no sound on either voice: the effects list keeps one entry and the common
    // voice keeps its nine.
    ladder.PlayHitFoundationSound(true); // the first is still playing
    EXPECT_EQ(Effects().Clips(), std::vector<std::string>{"AutoSolveProcess"});
    EXPECT_EQ(Common().heard.size(), 9U);
}

// Keeps each request in a list by kind instead of vibrating, so a test can compare lengths,
// patterns and their order. It always reports a vibrator, which leaves the settings and the open
// screens as the only reasons for silence.
class RecordingVibration : public engine::IVibration
{
public:
    [[nodiscard]] bool HasVibrator() const override { return true; }
    void Vibrate(std::chrono::milliseconds duration) override { pulses.push_back(duration.count()); }
    // -1 marks a request without a length, which no real duration in these tests can be mistaken
    // for.
    void VibrateDefault() override { pulses.push_back(-1); }
    void VibratePattern(const std::vector<std::chrono::milliseconds>& pattern, int repeat) override
    {
        patterns.push_back(pattern);
        repeats.push_back(repeat);
    }
    void Cancel() override { ++cancels; }
    std::vector<long> pulses;
    std::vector<std::vector<std::chrono::milliseconds>> patterns;
    std::vector<int> repeats;
    int cancels = 0;
};

TEST(VibrationController, PulsesBySettingAndKeepsPopsOffOpenScreens)
{
    support::CountingPreferences store;
    Switches settings(store);
    fakes::OpenScreens screens;
    RecordingVibration vibration;
    VibrationController controller(vibration, settings, screens);

    // With no screen open Pop gives 50 and Peek gives 100. An open window drops the second Pop but
    // lets Peek add another 100, and a shown overlay drops the third Pop, which leaves 50, 100,
    // 100.
    controller.Pop();
    controller.Peek();
    screens.window = true;
    controller.Pop();
    controller.Peek();
    screens.window = false;
    screens.overlay = true;
    controller.Pop();
    EXPECT_EQ(vibration.pulses, (std::vector<long>{50, 100, 100}));

    controller.Nope();
    controller.TapVibratePattern();
    EXPECT_EQ(vibration.patterns[0], (std::vector<std::chrono::milliseconds>{0ms, 50ms, 50ms, 50ms}));
    EXPECT_EQ(vibration.patterns[1], (std::vector<std::chrono::milliseconds>{0ms, 200ms, 200ms, 200ms, 200ms}));
    EXPECT_EQ(vibration.repeats, (std::vector<int>{-1, -1}));

    settings.vibration.Set(false);
    controller.Peek();
    controller.Nope();
    controller.TapVibrate();
    controller.TapCancelVibrate();
    // The counts stay at 3 and 2 from the earlier part, so nothing was added with the switch off.
    // Even the cancel request is held back.
    EXPECT_EQ(vibration.pulses.size(), 3U);
    EXPECT_EQ(vibration.patterns.size(), 2U);
    EXPECT_EQ(vibration.cancels, 0);
}

} // namespace
} // namespace foundation
