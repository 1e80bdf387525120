#pragma once

#include "backend/levelconfig/LevelConfigGetController.h"
#include "backend/levelconfig/LevelConfigNetworkController.h"
#include "backend/requests/AppResources.h"
#include "engine/async/CompletionSource.h"
#include "game/deals/LevelConfiguration.h"

#include <functional>

namespace shell
{

/// The deal supply's level configuration, loaded once a run: start-up starts the load and waits for it behind
/// the splash, and the table's deal supply is handed the same result whenever it asks.
class LevelConfigSource final : public game::ILevelConfigSource
{
public:
    using Reply = std::optional<backend::LevelConfigResponse>;
    using Loader = std::function<void(float timeout, std::function<void(Reply)> completion)>;

    explicit LevelConfigSource(Loader loader) : _loader(std::move(loader)) {}

    /// The first call starts the load with its time-out; every call waits for that one load.
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;
    /// The load that start-up waits for.
    engine::Task<> Preload(double timeoutSeconds);

    /// What the deal supply needs of a reply; nothing when the reply has no data.
    static std::optional<game::LevelConfiguration> ToConfiguration(const Reply& reply);

private:
    void Start(double timeoutSeconds);

    Loader _loader;
    bool _started = false;
    engine::CompletionSource<std::optional<game::LevelConfiguration>> _loaded;
};

/// The backend's level configuration with its cache and the default shipped in `resources`, behind the source
/// that the deal supply reads.
class LevelConfigDownload
{
public:
    LevelConfigDownload(bridge::NetworkService& network, bridge::IScheduler& scheduler, engine::IFiles& files,
                        engine::Log& log, const std::filesystem::path& resources)
        : _resources(files, resources),
          _request(network, scheduler),
          _loader(_request, files, scheduler, log, _resources)
    {
    }

    [[nodiscard]] LevelConfigSource& Source() { return _source; }

private:
    backend::AppResources _resources;
    backend::LevelConfigGetController _request;
    backend::LevelConfigNetworkController _loader;
    LevelConfigSource _source{
        [this](float timeout, auto completion) { _loader.LoadDataPreferNew(timeout, std::move(completion)); }};
};

} // namespace shell
