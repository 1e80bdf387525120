#pragma once

#include "engine/services/IAudio.h"
#include "foundation/audio/ISettingsSwitches.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace foundation
{

/// The older sound player: one voice a sound for the game sounds, one more for the calendar's one-shot clips.
/// The screens use `AudioProvider`; this stays for code that plays by these ids.
class SoundManager
{
public:
    enum class Sound
    {
        AutoSolveSound = 0,
        DeckClick = 1,
        DeckReshuffle = 2,
        InterfaceClick = 3,
        MoveCardsToSlot = 4,
        MoveClick = 5,
        MoveFailed = 6,
        NoMoreMoves = 7,
        ReturnMove = 8,
        TapOnHint = 9,
        WinAnimationSound = 10,
        CardsOnTriangle = 11,
        ShowStar = 12,
        FillProgressBar = 13,
        CompletedStamp = 14,
        Applause = 15,
        AllStarsAnimation = 16,
    };

    /// Every voice gets its clip from the sounds folder by the sound's file name.
    SoundManager(engine::IAudio& audio, ISettingsSwitches& settings);

    /// Nothing with the sound switch off. A move click waits out a failed or returned move; a returned
    /// move silences the game sounds first.
    void Play(Sound sound);
    /// The looping flip of cards from the triangle, on or off.
    void SetLoopCardSoundState(bool state);
    /// The game sounds now playing.
    [[nodiscard]] std::vector<engine::IAudioSource*> PlayingSounds() const;
    static void Mute(const std::vector<engine::IAudioSource*>& sources);

    [[nodiscard]] engine::IAudioSource& Source(Sound sound) const;
    [[nodiscard]] engine::IAudioSource& CardsFlipFromTriangle() const { return *_cardsFlipFromTriangle; }
    [[nodiscard]] engine::IAudioSource& OneShotPlayer() const { return *_oneShotPlayer; }

private:
    static constexpr int GameSoundCount = 12; // ids 0 to 11 have voices of their own

    ISettingsSwitches& _settings;
    std::array<std::unique_ptr<engine::IAudioSource>, GameSoundCount> _sources;
    std::unique_ptr<engine::IAudioSource> _cardsFlipFromTriangle;
    std::unique_ptr<engine::IAudioSource> _oneShotPlayer;
    std::array<std::shared_ptr<engine::IAudioClip>, 5> _oneShotClips; // ids 12 to 16
};

} // namespace foundation
