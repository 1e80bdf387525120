#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine
{

/// One loaded scene: a name and the root under which its objects hang.
class Scene
{
public:
    Scene(Scenes& scenes, std::string name);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] Node& Root() const { return *_root; }

private:
    friend class Scenes;

    std::string _name;
    std::unique_ptr<Node> _root;
};

} // namespace engine
