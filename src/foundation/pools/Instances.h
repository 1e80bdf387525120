#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace foundation
{

/// The single instances of a running game, each made on its first read with its constructor without
/// arguments and kept until this registry dies. It lives in the running game, never in a global, so a
/// test can stop the game and start it again in one process.
class Instances
{
public:
    template <typename T>
    T& Instance()
    {
        auto& slot = _instances[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
};

} // namespace foundation
