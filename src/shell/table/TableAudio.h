#pragma once

#include "foundation/audio/AudioConfig.h"
#include "foundation/audio/AudioManager.h"

#include <filesystem>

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

/// The game scene's sound: the clips that the audio configuration names, and the audio manager with its
/// three voices, handed to the provider through which the table and every screen play.
class TableAudio
{
public:
    static constexpr const char* ConfigResource = "Resources/AudioConfig.json";

    TableAudio(engine::Engine& engine, foundation::AudioProvider& provider, foundation::IRemoteValues& remote);

    [[nodiscard]] foundation::AudioManager& Manager() { return _manager; }

private:
    /// An unreadable configuration is logged and leaves every sound silent; the game plays on.
    [[nodiscard]] static foundation::AudioConfig LoadConfig(engine::Engine& engine);

    foundation::AudioConfig _config;
    foundation::AudioManager _manager;
};

} // namespace shell
