#pragma once

#include "engine/async/Task.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/audio/AudioManager.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine
{
class Engine;
}

namespace foundation
{
class AudioProvider;
class IRemoteValues;
} // namespace foundation

namespace shell
{

/// The game scene's sound: the audio manager with its three voices, handed to the provider through which the
/// table and every screen play, and the clips that the audio configuration names. The clips are decoded on a
/// worker while the splash shows; until they arrive every sound is silence.
class TableAudio
{
public:
    static constexpr const char* ConfigResource = "Resources/AudioConfig.json";

    TableAudio(engine::Engine& engine, foundation::AudioProvider& provider, foundation::IRemoteValues& remote);

    [[nodiscard]] foundation::AudioManager& Manager() { return _manager; }
    /// Ends when the clips are in place.
    [[nodiscard]] engine::Task<>& Loading() { return _loading; }

private:
    struct Loaded
    {
        foundation::AudioConfig config;
        std::optional<std::string> unreadable; // the file, when it could not be read
    };

    engine::Task<> Load();
    /// Worker-safe: it reads the file and decodes the clips.
    [[nodiscard]] static Loaded LoadConfig(engine::Engine& engine);
    void Take(Loaded loaded);

    engine::Engine& _engine;
    foundation::AudioConfig _config;
    foundation::AudioManager _manager;
    engine::Task<> _loading;
};

} // namespace shell
