#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace foundation
{

/// The one plain object of a kind for a whole run, made on the first read by `make`, which hands it what it
/// needs, and kept until the holder dies; the plain-object form of `SingletoneComponent`.
template <typename T>
class SingletonePlain
{
public:
    explicit SingletonePlain(std::function<std::unique_ptr<T>()> make) : _make(std::move(make)) {}

    T& Instance()
    {
        if (!_instance)
            _instance = _make();
        return *_instance;
    }

private:
    std::function<std::unique_ptr<T>()> _make;
    std::unique_ptr<T> _instance;
};

} // namespace foundation
