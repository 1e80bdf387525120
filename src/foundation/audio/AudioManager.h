#pragma once

#include "engine/core/Handle.h"
#include "engine/services/IAudio.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/audio/IRemoteValues.h"

#include <memory>

namespace foundation
{

/// The game scene's three voices: the music, which fades, and two effect voices ("common" and "effects")
/// whose stop is a short fade-out that the next sound on that voice completes at once.
class AudioManager
{
public:
    static constexpr float MUTING_DURATION = 0.5F;
    static constexpr float MUTING_MUSIC_DURATION = 1.0F;
    static constexpr float START_MUSIC_DURATION = 3.0F;
    static constexpr float MIN_MIXER_VOLUME = -80;
    static constexpr float MAX_MIXER_VOLUME = 0;
    static constexpr const char* BACKGROUND_MUSIC_CONFIG_PARAMETER = "settingsMusicDefault";

    AudioManager(engine::IAudio& audio, engine::Tweens& tweens, const AudioConfig& config);

    /// The initialise hook: reads the remote music default.
    void Initialize(IRemoteValues& remote);

    bool IsMusicPlaying = false;
    bool SettingsMusicDefault = false;

    /// Fades the music from where it is to `volume`; the source plays while audible and pauses at silence.
    void ChangeMusicVolume(float volume, float duration);
    void PlayCommon(const Clip& clip);
    void PlayEffect(const Clip& clip);
    void StopPlayingCommon() { FadeOut(*_commonSource, _commonStoppingTween); }
    void StopPlayingEffect() { FadeOut(*_effectsSource, _effectStoppingTween); }
    void StartPlayCommon() { _commonStoppingTween.Complete(); }
    void StartPlayEffect() { _effectStoppingTween.Complete(); }
    [[nodiscard]] bool IsEffectPlaying() const { return _effectsSource->IsPlaying(); }
    [[nodiscard]] float MusicVolume() const { return _musicVolume; }

    void SetMusicActive(bool active);
    void SetMusicVolume(float volume) { ChangeMusicVolume(volume, MUTING_MUSIC_DURATION); }
    void PlayMusic();
    void SetSoundsActive(bool active) { SetSoundVolume(active ? 1.0F : 0.0F); }
    /// The level of both effect voices, as the mixer's decibels from -80 (silent) to 0.
    void SetSoundVolume(float volume);
    [[nodiscard]] float SoundVolumeDecibels() const { return _soundDecibels; }

    [[nodiscard]] const AudioConfig& Config() const { return _config; }
    [[nodiscard]] engine::IAudioSource& MusicSource() const { return *_musicSource; }
    [[nodiscard]] engine::IAudioSource& CommonSource() const { return *_commonSource; }
    [[nodiscard]] engine::IAudioSource& EffectsSource() const { return *_effectsSource; }

private:
    void FadeOut(engine::IAudioSource& source, engine::Tween& fade);
    void Play(engine::IAudioSource& source, engine::Tween& fade, const Clip& clip);

    engine::Tweens& _tweens;
    const AudioConfig& _config;
    std::unique_ptr<engine::IAudioSource> _musicSource;
    std::unique_ptr<engine::IAudioSource> _commonSource;
    std::unique_ptr<engine::IAudioSource> _effectsSource;
    float _musicVolume = 0;
    float _soundDecibels = MAX_MIXER_VOLUME;
    float _soundLevel = 1; // what a finished fade-out restores
    engine::Tween _musicVolumeTween;
    engine::Tween _effectStoppingTween;
    engine::Tween _commonStoppingTween;
    engine::Lifetime _lifetime; // the fades' target: they die with this manager
};

} // namespace foundation
