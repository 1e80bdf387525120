/*
 * Serves content by key from three places in turn: what is loaded, a load already running, or a
 * new load on a worker. Run publishes its outcome both to its own caller and to those waiting on
 * the same key. Failures are logged and give null, while cancellation is passed on as an
 * exception.
 */
#include "engine/resources/ContentAssets.h"

#include <cassert>

namespace engine
{

Task<std::shared_ptr<void>> ContentAssets::LoadErased(std::string key, std::type_index type)
{
    if (const auto found = _loaded.find(key); found != _loaded.end())
        co_return found->second;
    if (const auto running = _loading.find(key); running != _loading.end())
        co_return co_await running->second.Wait();
    const auto* loader = LoaderFor(key);
    if (!loader)
    {
        _log->Error("No content is registered for {}", key);
        co_return nullptr;
    }
    assert(loader->type == type && "content asked for as another type than it was registered with");
    co_return co_await Run(std::move(key), *loader);
}

// Takes the loader by value, so replacing its registration during the wait does not affect this
// load.
Task<std::shared_ptr<void>> ContentAssets::Run(std::string key, Erased loader)
{
    auto source = _loading[key];
    std::shared_ptr<void> content;
    std::exception_ptr canceled;
    try
    {
        content = co_await _tasks->RunOnWorker([load = loader.load, key] { return load(key); });
    }
    catch (const Canceled&)
    {
        canceled = std::current_exception();
    }
    catch (const std::exception& failure)
    {
        _log->Error("The content {} failed to load: {}", key, failure.what());
    }
    // Removed before the waiters are completed, so a new request does not join a load that has
    // ended.
    _loading.erase(key);
    if (canceled)
    {
        source.TrySetException(canceled); // the others waiting end as this one does
        std::rethrow_exception(canceled);
    }
    // Null is not stored, so the next request for the key tries again.
    if (content)
        _loaded[key] = content;
    source.TrySetResult(content);
    co_return content;
}

const ContentAssets::Erased* ContentAssets::LoaderFor(const std::string& key) const
{
    const Erased* best = nullptr;
    std::size_t bestLength = 0;
    // With prefixes "a/" and "a/b/", the key "a/b/c" matches both and takes the second, whose
    // length is 4 against 2.
    for (const auto& [prefix, loader] : _loaders)
        if (key.starts_with(prefix) && (!best || prefix.size() >= bestLength))
        {
            best = &loader;
            bestLength = prefix.size();
        }
    return best;
}

} // namespace engine
