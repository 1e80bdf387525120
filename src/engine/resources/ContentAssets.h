#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/core/Log.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine
{

/// Content loaded by key on a worker and kept until released: card faces, backs, backgrounds. Loaders are
/// registered for key prefixes (the longest matching prefix wins); one load of a key serves every caller
/// that asks while it runs. Releasing forgets the content, which goes once its last holder lets go.
class ContentAssets
{
public:
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& key)>;

    ContentAssets(Tasks& tasks, Log& log) : _tasks(&tasks), _log(&log) {}

    /// The loader runs on a worker thread, so it may touch only what it owns or what is immutable.
    template <typename T>
    void Register(std::string prefix, Loader<T> loader)
    {
        _loaders.insert_or_assign(std::move(prefix),
                                  Erased{typeid(T), [loader = std::move(loader)](const std::string& key) {
                                             return std::shared_ptr<void>(loader(key));
                                         }});
    }

    /// The content of a key, or null (and a logged error) when no loader serves it or the loader failed.
    template <typename T>
    Task<std::shared_ptr<T>> Load(std::string key)
    {
        auto content = co_await LoadErased(std::move(key), typeid(T));
        co_return std::static_pointer_cast<T>(std::move(content));
    }

    void Release(const std::string& key) { _loaded.erase(key); }
    [[nodiscard]] bool IsLoaded(const std::string& key) const { return _loaded.contains(key); }
    [[nodiscard]] std::size_t LoadedCount() const { return _loaded.size(); }

private:
    struct Erased
    {
        std::type_index type;
        std::function<std::shared_ptr<void>(const std::string&)> load;
    };

    Task<std::shared_ptr<void>> LoadErased(std::string key, std::type_index type);
    Task<std::shared_ptr<void>> Run(std::string key, Erased loader);
    [[nodiscard]] const Erased* LoaderFor(const std::string& key) const;

    Tasks* _tasks;
    Log* _log;
    std::map<std::string, Erased, std::less<>> _loaders;
    std::map<std::string, std::shared_ptr<void>, std::less<>> _loaded;
    std::map<std::string, CompletionSource<std::shared_ptr<void>>, std::less<>> _loading;
};

} // namespace engine
