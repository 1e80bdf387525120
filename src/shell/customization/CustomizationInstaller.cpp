/*
 * Wires the customization manager to the engine's services and gives it a callback for the remote
 * defaults. The callback runs during the manager's InitializeAsync, not here, so the facade has to
 * live until then.
 */
#include "shell/customization/CustomizationInstaller.h"

#include "bridge/config/RemoteConfig.h"
#include "bridge/services/Facade.h"
#include "engine/core/Engine.h"
#include "shell/windows/InputManager.h"

namespace shell
{

namespace
{

CustomizationRemote ReadRemote(bridge::Facade* facade)
{
    CustomizationRemote remote;
    if (!facade)
        return remote;
    // The present values are passed as fallbacks, so without a facade the struct's own defaults
    // stand.
    const bridge::RemoteConfig config(*facade);
    remote.backgroundType = config.Get("backgroundType", remote.backgroundType);
    remote.cardBackType = config.Get("cardBackType", remote.cardBackType);
    return remote;
}

} // namespace

// The manager is handed _files, which is therefore declared first and destroyed last. The resource
// folder is made absolute now, so a later change of working directory does not move it.
CustomizationInstaller::CustomizationInstaller(engine::Engine& engine, foundation::SharedRandom& random,
                                               InputManager& input, bridge::Facade* bridge)
    : _files(engine.Services().files),
      _manager(CustomizationManager::Needs{engine.GetTasks(), engine.GetLog(), engine.GetPictures(),
                                           engine.GetContent(), _files, engine.Services().files,
                                           std::filesystem::absolute(engine.AssetsFolder() / "Resources"), random,
                                           input, [bridge] { return ReadRemote(bridge); }})
{
}

} // namespace shell
