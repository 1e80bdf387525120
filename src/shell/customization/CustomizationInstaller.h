#pragma once

#include "foundation/io/LoadingBinary.h"
#include "shell/customization/CustomizationManager.h"

namespace engine
{
class Engine;
}

namespace bridge
{
class Facade;
}

namespace shell
{

class InputManager;

/// The customization of the whole run: its files and its manager, whose defaults follow the remote
/// configuration when the plug-in is there.
class CustomizationInstaller
{
public:
    CustomizationInstaller(engine::Engine& engine, foundation::SharedRandom& random, InputManager& input,
                           bridge::Facade* bridge);

    [[nodiscard]] CustomizationManager& Manager() { return _manager; }

private:
    foundation::LoadingBinary _files;
    CustomizationManager _manager;
};

} // namespace shell
