#pragma once

#include "engine/services/IAudio.h"
#include "foundation/audio/Sounds.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace foundation
{

using Clip = std::shared_ptr<engine::IAudioClip>;

/// The game's sound clips, by group. A clip that the assets lack is null and plays as silence.
struct AudioConfig
{
    static constexpr const char* SOUNDS_PATH = "Sounds";
    static constexpr const char* RESOURCE = "Resources/AudioConfig.json";

    struct UI
    {
        Clip interfaceClickClip;
    } ui;
    struct GameEffects
    {
        Clip dealCardsClip, deckClickClip, deckReshuffleClip;
        std::vector<Clip> moveCardToSlotClip; // the foundation ladder, lowest step first
        Clip moveClickClip, moveFailClip, moveReturnClip, hintClickClip, boxWhoosh, openBox, progressBarFill;
    } gameEffects;
    struct GameCompletions
    {
        Clip autoSolveClip, autoSolveProcessClip, winningClip, losingClip;
    } gameCompletions;
    struct CalendarAnimations
    {
        Clip showStarClip, fillingProgressClip, showStampClip, applauseClip, monthSuccessClip;
    } calendarAnimations;
    struct EndDance
    {
        Clip endDanceClip, cardsToDeckAfterDanceClip;
    } endDance;
    Clip music;

    /// The clips that the audio configuration resource names by file ("Sounds/MoveClick.wav"), in its groups
    /// and fields; a field it lacks is silence.
    static AudioConfig FromJson(const nlohmann::json& config, engine::IAudio& audio);

    /// The clip a sound plays; an id outside the list plays the interface click.
    [[nodiscard]] const Clip& GetClip(Sounds sound) const;
};

} // namespace foundation
