/*
 * Sets up the audio manager at once and fills in its clips later. The constructor initializes the
 * manager, hands it to the provider and starts the load; a worker then reads and decodes the
 * configuration, and the result is moved into the members.
 */
#include "shell/table/TableAudio.h"

#include "engine/core/Engine.h"
#include "engine/services/IFiles.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/IRemoteValues.h"

namespace shell
{

TableAudio::TableAudio(engine::Engine& engine, foundation::AudioProvider& provider, foundation::IRemoteValues& remote)
    : _engine(engine), _manager(engine.Services().audio, engine.GetTweens(), _config)
{
    _manager.Initialize(remote);
    provider.Initialize(_manager);
    // Started last, because the load ends by using the manager set up above.
    _loading = Load();
}

engine::Task<> TableAudio::Load()
{
    auto loaded = co_await _engine.GetTasks().RunOnWorker([&engine = _engine] { return LoadConfig(engine); });
    Take(std::move(loaded));
}

TableAudio::Loaded TableAudio::LoadConfig(engine::Engine& engine)
{
    const auto path = std::filesystem::absolute(engine.AssetsFolder() / ConfigResource);
    const auto bytes = engine.Services().files.Read(path);
    // With exceptions off, malformed text parses to a discarded value and a missing file gives
    // null; neither is an object, so both take the branch below.
    auto config = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    if (!config.is_object())
        return {foundation::AudioConfig::FromJson(nlohmann::json::object(), engine.Services().audio), path.string()};
    return {foundation::AudioConfig::FromJson(config, engine.Services().audio), std::nullopt};
}

/// An unreadable configuration is logged and leaves every sound silent; the game plays on. Music that
/// start-up began before its clip came starts now.
void TableAudio::Take(Loaded loaded)
{
    if (loaded.unreadable)
        _engine.GetLog().Error("the audio configuration {} cannot be read; the game stays silent", *loaded.unreadable);
    // Assigned into the same member the manager was constructed with, before the music clip is
    // taken from it.
    _config = std::move(loaded.config);
    _manager.MusicSource().SetClip(_config.music);
    if (_manager.IsMusicPlaying)
        _manager.MusicSource().Play();
}

} // namespace shell
