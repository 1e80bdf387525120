/*
 * Replaces sound output with objects that only note their calls. The audio object hands out named
 * clips and voices, and a voice stores its state, its play and stop counts and the name and volume
 * of each one-shot. No time passes here, so a sound goes on until it is stopped or a test changes
 * the fields.
 */
#pragma once

#include "engine/services/IAudio.h"

#include <memory>
#include <string>
#include <vector>

namespace support
{

/// A clip that knows its name.
class VoiceClip final : public engine::IAudioClip
{
public:
    explicit VoiceClip(std::string clipName) : name(std::move(clipName)) {}
    [[nodiscard]] float Length() const override { return 1; }
    std::string name;
};

/// A voice that writes down what it was told and what it played, at which volume.
class RecordedVoice final : public engine::IAudioSource
{
public:
    struct Heard
    {
        std::string clip;
        float volume;
    };

    void SetClip(std::shared_ptr<engine::IAudioClip> clip) override { this->clip = std::move(clip); }
    void SetLoop(bool value) override { loop = value; }
    void Play() override
    {
        playing = true;
        paused = false;
        ++plays;
    }
    // Leaves the playing flag set; only Play lifts the pause.
    void Pause() override { paused = true; }
    void Stop() override
    {
        playing = false;
        // Silences the one-shots too, while the heard list keeps its history.
        shots.clear();
        ++stops;
    }
    void PlayOneShot(const std::shared_ptr<engine::IAudioClip>& shot) override
    {
        // The unchecked cast requires a non-null VoiceClip, such as LoadClip returns. The volume
        // is copied now, so a later SetVolume does not alter the entry.
        heard.push_back({static_cast<const VoiceClip&>(*shot).name, volume});
        shots.push_back(shot);
    }
    void SetVolume(float value) override { volume = value; }
    [[nodiscard]] float Volume() const override { return volume; }
    // A pause silences only the main clip: a paused voice with a one-shot left still counts as
    // playing.
    [[nodiscard]] bool IsPlaying() const override { return (playing && !paused) || !shots.empty(); }

    [[nodiscard]] std::vector<std::string> Clips() const
    {
        std::vector<std::string> names;
        for (const auto& each : heard)
            names.push_back(each.clip);
        return names;
    }

    std::shared_ptr<engine::IAudioClip> clip;
    std::vector<Heard> heard;
    std::vector<std::shared_ptr<engine::IAudioClip>> shots; // one-shot plays still sounding
    float volume = 1;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    int plays = 0;
    int stops = 0;
};

/// Sound output that gives every name a clip and keeps every voice it made, in order.
class RecordingVoices final : public engine::IAudio
{
public:
    std::shared_ptr<engine::IAudioClip> LoadClip(const std::string& name) override
    {
        // Each call makes a new clip, so loading one name twice gives two objects that share only
        // the name.
        return std::make_shared<VoiceClip>(name);
    }
    std::unique_ptr<engine::IAudioSource> CreateSource() override
    {
        auto source = std::make_unique<RecordedVoice>();
        sources.push_back(source.get());
        return source;
    }
    // Plain pointers without ownership: the caller of CreateSource owns the voice, and its entry
    // dangles once that voice is destroyed.
    std::vector<RecordedVoice*> sources;
};

} // namespace support
