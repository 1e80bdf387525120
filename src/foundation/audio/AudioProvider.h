#pragma once

#include "engine/core/Event.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/IAdsShowing.h"
#include "foundation/audio/ISettingsSwitches.h"
#include "foundation/audio/Sounds.h"

namespace foundation
{

/// Where every part of the game plays its sounds: it applies the sound and music switches and fades the
/// music out while an ad is on the screen. Until the game scene hands it its audio manager (an overlay
/// view can ask for a click during launch) every call does nothing.
class AudioProvider
{
public:
    AudioProvider(ISettingsSwitches& settings, IAdsShowing& ads) : _settings(settings), _ads(ads) {}

    void Initialize(AudioManager& audioManager);

    void PlayCommon(Sounds sound);
    void PlayEffect(Sounds sound);
    void StopCommon();
    void StopEffect();
    [[nodiscard]] bool IsEffectPlaying() const { return _audioManager && _audioManager->IsEffectPlaying(); }
    /// Only with the music switch on; whether the music counts as playing stays as it is.
    void SetMusicVolume(float volume);
    /// The end of start-up: the music fades in over 3 s when its switch is on.
    void PlayBackgroundMusicIfEnabled();
    /// The clip of a sound; null before the audio manager arrived.
    [[nodiscard]] Clip GetClip(Sounds sound) const;

    [[nodiscard]] AudioManager* Manager() const { return _audioManager; }
    [[nodiscard]] bool SoundOn() { return _settings.Sound().Value(); }

private:
    void OnChangeMusicEnabled();
    void OnAdsShowingChanged(bool adsActive);

    ISettingsSwitches& _settings;
    IAdsShowing& _ads;
    AudioManager* _audioManager = nullptr;
    engine::Subscription _musicChanged;
    engine::Subscription _adsChanged;
};

} // namespace foundation
