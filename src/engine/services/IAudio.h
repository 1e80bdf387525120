#pragma once

#include <memory>
#include <string>

namespace engine
{

/// A decoded sound, shared by the sources that play it.
class IAudioClip
{
public:
    virtual ~IAudioClip() = default;
    [[nodiscard]] virtual float Length() const = 0; // seconds
};

/// One voice of the mixer: a clip of its own that it plays, pauses and stops, and any number of
/// overlapping one-shot plays. The volume (0 to 1) covers both.
class IAudioSource
{
public:
    virtual ~IAudioSource() = default;

    virtual void SetClip(std::shared_ptr<IAudioClip> clip) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play() = 0;  // starts the clip from the beginning, or resumes it when paused
    virtual void Pause() = 0; // keeps the position
    virtual void Stop() = 0;  // the clip and every one-shot play end
    virtual void PlayOneShot(const std::shared_ptr<IAudioClip>& clip) = 0;
    virtual void SetVolume(float volume) = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0; // the clip or a one-shot play is audible or paused
};

/// Sound output. Without an audio device everything still works and nothing is heard.
class IAudio
{
public:
    virtual ~IAudio() = default;

    /// A clip of the assets folder's "Sounds" by name without extension; null when there is none. Safe to call
    /// from a worker thread, so that decoding can hide behind the splash.
    [[nodiscard]] virtual std::shared_ptr<IAudioClip> LoadClip(const std::string& name) = 0;
    [[nodiscard]] virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
};

} // namespace engine
