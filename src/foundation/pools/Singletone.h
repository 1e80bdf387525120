#pragma once

#include <memory>

namespace foundation
{

/// The one object of a kind for a whole run, made on its first read with its constructor without
/// arguments and kept until the holder dies. The holder lives in the running game, never in a global, so
/// a test can stop the game and start it again in one process.
template <typename T>
class Singletone
{
public:
    T& Instance()
    {
        if (!_instance)
            _instance = std::make_unique<T>();
        return *_instance;
    }

private:
    std::unique_ptr<T> _instance;
};

} // namespace foundation
