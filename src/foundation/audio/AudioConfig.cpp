#include "foundation/audio/AudioConfig.h"

#include <string>

namespace foundation
{

AudioConfig AudioConfig::Load(engine::IAudio& audio)
{
    auto clip = [&audio](const std::string& name) { return audio.LoadClip(name); };
    AudioConfig config;
    config.ui.interfaceClickClip = clip("interface-click");
    auto& effects = config.gameEffects;
    effects.dealCardsClip = clip("deal-cards");
    effects.deckClickClip = clip("deck-click");
    effects.deckReshuffleClip = clip("deck-reshuffle");
    for (int step = 0; step < FoundationSteps; ++step)
        effects.moveCardToSlotClip.push_back(clip("move-card-to-slot-" + std::to_string(step)));
    effects.moveClickClip = clip("move-click");
    effects.moveFailClip = clip("move-fail");
    effects.moveReturnClip = clip("move-return");
    effects.hintClickClip = clip("hint-click");
    effects.boxWhoosh = clip("box-whoosh");
    effects.openBox = clip("open-box");
    effects.progressBarFill = clip("progress-bar-fill");
    config.gameCompletions = {clip("auto-solve"), clip("auto-solve-process"), clip("winning"), clip("losing")};
    config.calendarAnimations = {clip("show-star"), clip("filling-progress"), clip("show-stamp"), clip("applause"),
                                 clip("month-success")};
    config.endDance = {clip("end-dance"), clip("cards-to-deck-after-dance")};
    config.music = clip("music");
    return config;
}

const Clip& AudioConfig::GetClip(Sounds sound) const
{
    switch (sound)
    {
    case Sounds::AutoSolve: return gameCompletions.autoSolveClip;
    case Sounds::AutoSolveProcess: return gameCompletions.autoSolveProcessClip;
    case Sounds::DealCards: return gameEffects.dealCardsClip;
    case Sounds::DeckClick: return gameEffects.deckClickClip;
    case Sounds::DeckReshuffle: return gameEffects.deckReshuffleClip;
    case Sounds::InterfaceClick: return ui.interfaceClickClip;
    case Sounds::MoveClick: return gameEffects.moveClickClip;
    case Sounds::MoveFailed: return gameEffects.moveFailClip;
    case Sounds::NoMoreMoves: return gameCompletions.losingClip;
    case Sounds::ReturnMove: return gameEffects.moveReturnClip;
    case Sounds::TapOnHint: return gameEffects.hintClickClip;
    case Sounds::WinAnimation: return gameCompletions.winningClip;
    case Sounds::EndDance: return endDance.endDanceClip;
    case Sounds::ShowStar: return calendarAnimations.showStarClip;
    case Sounds::FillProgressBar: return calendarAnimations.fillingProgressClip;
    case Sounds::ShowStamp: return calendarAnimations.showStampClip;
    case Sounds::Applause: return calendarAnimations.applauseClip;
    case Sounds::MonthSuccess: return calendarAnimations.monthSuccessClip;
    case Sounds::GiftBoxWhoosh: return gameEffects.boxWhoosh;
    case Sounds::OpenGiftBox: return gameEffects.openBox;
    case Sounds::GiftProgressBarFill: return gameEffects.progressBarFill;
    }
    return ui.interfaceClickClip;
}

} // namespace foundation
