#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

#include <functional>
#include <string>

namespace foundation
{

/// The one component of a kind for a whole run: made on the first read, on a node of its own named after
/// it and kept across scene loads. The holder lives in the composition root, not in a global.
template <typename T>
class SingletoneComponent
{
public:
    /// `make` adds the component to the fresh node with whatever it needs.
    SingletoneComponent(engine::Scenes& scenes, std::string name, std::function<T&(engine::Node&)> make)
        : _scenes(scenes), _name(std::move(name)), _make(std::move(make))
    {
    }

    T& Instance()
    {
        if (!_instance)
            _instance = &_make(_scenes.Kept().Root().AddChild(_name));
        return *_instance;
    }

private:
    engine::Scenes& _scenes;
    std::string _name;
    std::function<T&(engine::Node&)> _make;
    engine::Handle<T> _instance;
};

} // namespace foundation
