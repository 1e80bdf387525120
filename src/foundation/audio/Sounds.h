/*
 * Numbers the sounds from 0 to 20, the ids by which AudioProvider looks up clips in the audio
 * config.
 */
#pragma once

namespace foundation
{

/// The sounds that the game plays by id.
enum class Sounds
{
    // Not interchangeable with SoundManager::Sound: DeckClick is 3 here but 1 there.
    AutoSolve = 0,
    AutoSolveProcess = 1,
    DealCards = 2,
    DeckClick = 3,
    DeckReshuffle = 4,
    InterfaceClick = 5,
    MoveClick = 6,
    MoveFailed = 7,
    NoMoreMoves = 8,
    ReturnMove = 9,
    TapOnHint = 10,
    WinAnimation = 11,
    EndDance = 12,
    ShowStar = 13,
    FillProgressBar = 14,
    ShowStamp = 15,
    Applause = 16,
    MonthSuccess = 17,
    GiftBoxWhoosh = 18,
    OpenGiftBox = 19,
    GiftProgressBarFill = 20,
};

} // namespace foundation
