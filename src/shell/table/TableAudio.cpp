#include "shell/table/TableAudio.h"

#include "engine/core/Engine.h"
#include "engine/services/IFiles.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/IRemoteValues.h"

namespace shell
{

TableAudio::TableAudio(engine::Engine& engine, foundation::AudioProvider& provider, foundation::IRemoteValues& remote)
    : _config(LoadConfig(engine)), _manager(engine.Services().audio, engine.GetTweens(), _config)
{
    _manager.Initialize(remote);
    provider.Initialize(_manager);
}

foundation::AudioConfig TableAudio::LoadConfig(engine::Engine& engine)
{
    const auto path = std::filesystem::absolute(engine.AssetsFolder() / ConfigResource);
    const auto bytes = engine.Services().files.Read(path);
    auto config = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    if (!config.is_object())
    {
        engine.GetLog().Error("the audio configuration {} cannot be read; the game stays silent", path.string());
        config = nlohmann::json::object();
    }
    return foundation::AudioConfig::FromJson(config, engine.Services().audio);
}

} // namespace shell
