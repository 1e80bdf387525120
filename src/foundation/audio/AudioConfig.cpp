/*
 * Builds the set of sound clips from a JSON configuration and finds the clip for a sound id.
 * FromJson looks up each field by group and name, turns its file path into a clip name and loads
 * it through the audio service. Missing entries become null clips instead of errors, so the rest
 * of the set still loads.
 */
#include "foundation/audio/AudioConfig.h"

#include <filesystem>
#include <string>

namespace foundation
{

namespace
{

/// A clip by its file under the assets folder ("Sounds/MoveClick.wav"), as the audio service names it:
/// relative to its sounds folder, without the extension.
Clip ClipOfFile(engine::IAudio& audio, const std::string& file)
{
    // "Sounds/MoveClick.wav" becomes "MoveClick", and a file in a subfolder keeps that folder in
    // its name. The path is worked out as text, without touching the disk, and generic_string
    // gives forward slashes on every platform.
    auto name = std::filesystem::path(file).lexically_relative(AudioConfig::SOUNDS_PATH);
    return audio.LoadClip(name.replace_extension().generic_string());
}

/// Every clip named in the configuration, by the configuration's group and field names.
struct ClipTable
{
    engine::IAudio& audio;
    const nlohmann::json& config;

    [[nodiscard]] Clip Get(const char* group, const char* field) const
    {
        // A missing group or field yields the default, and the service is then not asked for a
        // clip. A value that is present but not a string makes the JSON library throw.
        const auto file = config.value(nlohmann::json::json_pointer(std::string("/") + group + "/" + field), "");
        return file.empty() ? nullptr : ClipOfFile(audio, file);
    }
};

} // namespace

AudioConfig AudioConfig::FromJson(const nlohmann::json& config, engine::IAudio& audio)
{
    const ClipTable clips{audio, config};
    AudioConfig result;
    result.ui.interfaceClickClip = clips.Get("UI", "interfaceClickClip");
    auto& effects = result.gameEffects;
    effects.dealCardsClip = clips.Get("GameEffects", "dealCardsClip");
    effects.deckClickClip = clips.Get("GameEffects", "deckClickClip");
    effects.deckReshuffleClip = clips.Get("GameEffects", "deckReshuffleClip");
    // An entry that is not a string adds a null clip instead of being skipped, so later steps keep
    // their index: in ["a.wav", null, "c.wav"] the last one stays at index 2.
    for (const auto& file :
         config.value(nlohmann::json::json_pointer("/GameEffects/moveCardToSlotClip"), nlohmann::json::array()))
        effects.moveCardToSlotClip.push_back(file.is_string() ? ClipOfFile(audio, file.get<std::string>()) : nullptr);
    effects.moveClickClip = clips.Get("GameEffects", "moveClickClip");
    effects.moveFailClip = clips.Get("GameEffects", "moveFailClip");
    effects.moveReturnClip = clips.Get("GameEffects", "moveReturnClip");
    effects.hintClickClip = clips.Get("GameEffects", "hintClickClip");
    effects.boxWhoosh = clips.Get("GameEffects", "boxWhoosh");
    effects.openBox = clips.Get("GameEffects", "openBox");
    effects.progressBarFill = clips.Get("GameEffects", "progressBarFill");
    // This group and the two after it are filled by position, so the order here must follow the
    // order of the fields in the struct. All of them are of type Clip, so a swap would compile and
    // play the wrong sound.
    result.gameCompletions = {clips.Get("GameCompletions", "autoSolveClip"),
                              clips.Get("GameCompletions", "autoSolveProcessClip"),
                              clips.Get("GameCompletions", "winningClip"), clips.Get("GameCompletions", "losingClip")};
    result.calendarAnimations = {
        clips.Get("CalendarAnimations", "showStarClip"), clips.Get("CalendarAnimations", "fillingProgressClip"),
        clips.Get("CalendarAnimations", "showStampClip"), clips.Get("CalendarAnimations", "applauseClip"),
        clips.Get("CalendarAnimations", "monthSuccessClip")};
    result.endDance = {clips.Get("EndDance", "endDanceClip"), clips.Get("EndDance", "cardsToDeckAfterDanceClip")};
    const auto music = config.value("music", "");
    result.music = music.empty() ? nullptr : ClipOfFile(audio, music);
    return result;
}

// The reference points into this configuration and is valid only as long as it lives. The slot
// ladder, the clip after the dance and the music have no id here and are read from their fields.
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
    // Reached only by a value that matches no case, such as a number cast to Sounds.
    return ui.interfaceClickClip;
}

} // namespace foundation
