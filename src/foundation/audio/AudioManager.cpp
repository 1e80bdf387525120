/*
 * Plays looping music on one source and one-shot sounds on two others, and fades their volumes
 * with tweens. Music starts silent; ChangeMusicVolume moves it and also starts and pauses the
 * source at volume 0. Each sound source has its own stopping tween, which must be finished before
 * a new sound starts there.
 */
#include "foundation/audio/AudioManager.h"

#include <algorithm>

namespace foundation
{

AudioManager::AudioManager(engine::IAudio& audio, engine::Tweens& tweens, const AudioConfig& config)
    : _tweens(tweens),
      _config(config),
      _musicSource(audio.CreateSource()),
      _commonSource(audio.CreateSource()),
      _effectsSource(audio.CreateSource())
{
    _musicSource->SetClip(config.music);
    _musicSource->SetLoop(true);
    _musicSource->SetVolume(0);
}

void AudioManager::Initialize(IRemoteValues& remote)
{
    SettingsMusicDefault = remote.GetBool(BACKGROUND_MUSIC_CONFIG_PARAMETER, false);
}

void AudioManager::ChangeMusicVolume(float volume, float duration)
{
    // Two running tweens would both write the music volume, so the old one goes first. The new one
    // starts from the current volume.
    _musicVolumeTween.Kill();
    _musicVolumeTween = _tweens
                            .To<float>([this] { return _musicVolume; },
                                       [this](float value) {
                                           _musicVolume = value;
                                           _musicSource->SetVolume(value);
                                       },
                                       volume, duration)
                            .SetTarget(_lifetime.Watch())
                            .OnStart([this] {
                                // Play is needed only from silence: a fade-out turned round at 0.4
                                // rises from there while the source is still playing.
                                if (_musicVolume == 0)
                                    _musicSource->Play();
                            })
                            .OnComplete([this] {
                                if (_musicVolume == 0)
                                    _musicSource->Pause();
                            });
}

void AudioManager::PlayCommon(const Clip& clip)
{
    Play(*_commonSource, _commonStoppingTween, clip);
}

void AudioManager::PlayEffect(const Clip& clip)
{
    Play(*_effectsSource, _effectStoppingTween, clip);
}

// A fade that completed later would stop the source and cut off the new sound. A null clip plays
// nothing but still ends the fade.
void AudioManager::Play(engine::IAudioSource& source, engine::Tween& fade, const Clip& clip)
{
    fade.Complete(); // its stop and volume reset come first
    if (clip)
        source.PlayOneShot(clip);
}

void AudioManager::FadeOut(engine::IAudioSource& source, engine::Tween& fade)
{
    fade = _tweens
               .To<float>([&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); },
                          0.0F, MUTING_DURATION)
               .SetTarget(_lifetime.Watch())
               .OnComplete([this, &source] {
                   // Stopping comes before the volume reset, or the rest of the sound would be
                   // heard at full level. The source is captured by reference and must outlive the
                   // tween.
                   source.Stop();
                   source.SetVolume(_soundLevel);
               });
}

void AudioManager::SetMusicActive(bool active)
{
    if (active == IsMusicPlaying)
        return;
    ChangeMusicVolume(active ? 1.0F : 0.0F, MUTING_MUSIC_DURATION);
    // The flag tells what was asked for and changes at once, while the fade is still running.
    IsMusicPlaying = active;
}

void AudioManager::PlayMusic()
{
    IsMusicPlaying = true;
    ChangeMusicVolume(1, START_MUSIC_DURATION);
}

void AudioManager::SetSoundVolume(float volume)
{
    // The decibel value runs linearly between the mixer's bounds, so 0.5 gives their midpoint,
    // while the sources get the plain 0 to 1 level. The music source is left alone.
    _soundDecibels = MIN_MIXER_VOLUME + (MAX_MIXER_VOLUME - MIN_MIXER_VOLUME) * std::clamp(volume, 0.0F, 1.0F);
    _soundLevel = std::clamp(volume, 0.0F, 1.0F);
    _commonSource->SetVolume(_soundLevel);
    _effectsSource->SetVolume(_soundLevel);
}

} // namespace foundation
