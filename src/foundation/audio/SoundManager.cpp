/*
 * Plays sounds by numeric id from voices created and loaded in the constructor. Play checks the
 * sound switch, then splits the ids: the first twelve index a voice of their own, and later ones
 * index clips that share a single one-shot voice. The file name tables are matched to the ids by
 * position alone, so the enum and both tables must change together.
 */
#include "foundation/audio/SoundManager.h"

namespace foundation
{

namespace
{

/// The sounds' files as the assets name them: by the sound, or by the clip it shares.
constexpr std::array<const char*, 12> GameSoundFiles{"AutoSolve",    "DeckClick", "DeckReshuffle", "InterfaceClick",
                                                     "Foundation.0", "MoveClick", "MoveFailed",    "NoMoreMoves",
                                                     "ReturnMove",   "TapOnHint", "WinAnimation",  "CardsToDeck"};
constexpr std::array<const char*, 5> OneShotFiles{"ShowStar", "FillProgressBar", "ShowStamp", "Applause",
                                                  "MonthSuccess"};

} // namespace

SoundManager::SoundManager(engine::IAudio& audio, ISettingsSwitches& settings)
    : _settings(settings), _cardsFlipFromTriangle(audio.CreateSource()), _oneShotPlayer(audio.CreateSource())
{
    for (std::size_t i = 0; i < _sources.size(); ++i)
    {
        _sources[i] = audio.CreateSource();
        _sources[i]->SetClip(audio.LoadClip(GameSoundFiles[i]));
    }
    _cardsFlipFromTriangle->SetClip(audio.LoadClip("DealCards"));
    _cardsFlipFromTriangle->SetLoop(true);
    for (std::size_t i = 0; i < _oneShotClips.size(); ++i)
        _oneShotClips[i] = audio.LoadClip(OneShotFiles[i]);
}

void SoundManager::Play(Sound sound)
{
    if (!_settings.Sound().Value())
        return;
    const auto id = static_cast<int>(sound);
    // Ids past the game sounds are shifted to start at zero: FillProgressBar is 13, so it takes
    // one-shot clip 13 - 12 = 1. A clip that is null is skipped.
    if (id >= GameSoundCount)
    {
        const auto oneShot = static_cast<std::size_t>(id - GameSoundCount);
        if (oneShot < _oneShotClips.size() && _oneShotClips[oneShot])
            _oneShotPlayer->PlayOneShot(_oneShotClips[oneShot]);
        return;
    }
    if (id < 0)
        return;
    if (sound == Sound::MoveClick && (Source(Sound::MoveFailed).IsPlaying() || Source(Sound::ReturnMove).IsPlaying()))
        return;
    // Silencing comes before the Play below, or the returned move would stop itself. The card loop
    // and the one-shot voice are not in the list and keep sounding.
    if (sound == Sound::ReturnMove)
        Mute(PlayingSounds());
    Source(sound).Play();
}

void SoundManager::SetLoopCardSoundState(bool state)
{
    if (!_settings.Sound().Value())
        return;
    if (state)
        _cardsFlipFromTriangle->Play();
    else
        _cardsFlipFromTriangle->Stop();
}

std::vector<engine::IAudioSource*> SoundManager::PlayingSounds() const
{
    // The pointers are borrowed: the voices belong to this manager and die with it.
    std::vector<engine::IAudioSource*> playing;
    for (const auto& source : _sources)
        if (source->IsPlaying())
            playing.push_back(source.get());
    return playing;
}

void SoundManager::Mute(const std::vector<engine::IAudioSource*>& sources)
{
    for (auto* source : sources)
        source->Stop();
}

engine::IAudioSource& SoundManager::Source(Sound sound) const
{
    // Only ids 0 to 11 have a voice here; at() throws std::out_of_range for others.
    return *_sources.at(static_cast<std::size_t>(sound));
}

} // namespace foundation
