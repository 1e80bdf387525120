/*
 * Forwards sound requests to the audio manager once Initialize has stored one, and starts a sound
 * only with the sound switch on. Stops skip that switch, so a sound begun before the player turned
 * it off can still fade out. After Initialize, the music also follows two events, the music switch
 * and ads showing.
 */
#include "foundation/audio/AudioProvider.h"

namespace foundation
{

void AudioProvider::Initialize(AudioManager& audioManager)
{
    // Set before the subscriptions, because both handlers use the pointer without a null check.
    _audioManager = &audioManager;
    _musicChanged = _settings.Music().OnChange.Subscribe([this] { OnChangeMusicEnabled(); });
    _adsChanged = _ads.AdsShowingChanged().Subscribe([this](bool active) { OnAdsShowingChanged(active); });
}

void AudioProvider::PlayCommon(Sounds sound)
{
    if (_audioManager && SoundOn())
        _audioManager->PlayCommon(_audioManager->Config().GetClip(sound));
}

void AudioProvider::PlayEffect(Sounds sound)
{
    if (_audioManager && SoundOn())
        _audioManager->PlayEffect(_audioManager->Config().GetClip(sound));
}

void AudioProvider::StopCommon()
{
    if (_audioManager)
        _audioManager->StopPlayingCommon();
}

void AudioProvider::StopEffect()
{
    if (_audioManager)
        _audioManager->StopPlayingEffect();
}

void AudioProvider::SetMusicVolume(float volume)
{
    if (_audioManager && _settings.Music().Value())
        _audioManager->ChangeMusicVolume(volume, AudioManager::MUTING_MUSIC_DURATION);
}

void AudioProvider::PlayBackgroundMusicIfEnabled()
{
    if (!_audioManager || !_settings.Music().Value())
        return;
    _audioManager->IsMusicPlaying = true;
    _audioManager->ChangeMusicVolume(1, AudioManager::START_MUSIC_DURATION);
}

Clip AudioProvider::GetClip(Sounds sound) const
{
    return _audioManager ? _audioManager->Config().GetClip(sound) : nullptr;
}

void AudioProvider::OnChangeMusicEnabled()
{
    _audioManager->SetMusicActive(_settings.Music().Value());
}

void AudioProvider::OnAdsShowingChanged(bool adsActive)
{
    // A closing ad applies the current switch, so a change made during the ad counts.
    if (!adsActive)
        return OnChangeMusicEnabled();
    if (_audioManager->IsMusicPlaying)
    {
        _audioManager->ChangeMusicVolume(0, AudioManager::MUTING_MUSIC_DURATION);
        // Cleared so that a repeated ad event does not start the fade again.
        _audioManager->IsMusicPlaying = false;
    }
}

} // namespace foundation
