#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace foundation
{

/// Where resources of one kind come from: loaded by path, and given back when no longer needed.
template <typename T>
class IResources
{
public:
    virtual ~IResources() = default;
    /// Null when there is no resource at the path.
    virtual std::shared_ptr<T> Load(const std::string& path) = 0;
    virtual void Unload(const std::shared_ptr<T>& resource) = 0;
};

/// Keeps the last loaded resource of a folder, by key: asking for the same key again costs nothing, and a
/// new key gives the old resource back. A key with no resource keeps the previous one.
template <typename T, typename V>
class ResourceLoader
{
public:
    ResourceLoader(IResources<T>& resources, std::string folderName, std::function<std::string(const V&)> pathConverter)
        : _resources(resources), _folderName(std::move(folderName)), _pathConverter(std::move(pathConverter))
    {
    }

    std::shared_ptr<T> Load(const V& type)
    {
        if (_cachedValue && _cachedType == type)
            return _cachedValue;
        auto loaded = _resources.Load(_folderName + "/" + _pathConverter(type));
        if (!loaded)
            return _cachedValue;
        if (_cachedValue)
            _resources.Unload(_cachedValue);
        _cachedValue = std::move(loaded);
        _cachedType = type;
        return _cachedValue;
    }

private:
    IResources<T>& _resources;
    std::string _folderName;
    std::function<std::string(const V&)> _pathConverter;
    std::shared_ptr<T> _cachedValue;
    std::optional<V> _cachedType;
};

} // namespace foundation
