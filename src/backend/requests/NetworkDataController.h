/*
 * Loads one document by trying its sources in turn, each step a callback that starts the next when
 * validation fails. A document from the network or the default passes through the cache write
 * before the completion gets it; one from the cache goes straight there. Jobs for the worker get
 * copies or shared pointers, and the completion follows in the second function given to the
 * scheduler. The callbacks hold `this`, so the controller must outlive every load it has started.
 */
#pragma once

#include "backend/requests/RequestGetController.h"
#include "engine/core/Log.h"
#include "engine/services/IFiles.h"

#include <filesystem>

namespace backend
{

/// One backend document with a fall-back chain: the network within a time-out, else the copy cached by
/// an earlier run, else the subclass's default. Every valid document taken from the network or the
/// default is cached for the next run. The file work and its JSON run on a worker thread.
template <bridge::IsRecord ResponseData>
class NetworkDataController
{
public:
    using Completion = std::function<void(std::optional<ResponseData>)>;

    virtual ~NetworkDataController() = default;
    NetworkDataController(const NetworkDataController&) = delete;
    NetworkDataController& operator=(const NetworkDataController&) = delete;

    /// A valid document or nothing; never fails.
    void LoadDataPreferNew(float timeout, Completion completion)
    {
        // The completion moves along from callback to callback, hence the mutable lambdas, and
        // each path ends by handing it to one place only.
        _requestGetController->SendRequest(timeout, [this, completion = std::move(completion)](auto fresh) mutable {
            if (ValidateResponse(fresh))
                return CacheResponseToLocalStorage(*fresh, std::move(completion));
            LoadCachedData([this, completion = std::move(completion)](auto cached) mutable {
                if (ValidateResponse(cached))
                    return completion(std::move(cached));
                FromDefault(std::move(completion));
            });
        });
    }

    /// The same three sources, the cache first.
    void LoadDataPreferLocal(float timeout, Completion completion)
    {
        LoadCachedData([this, timeout, completion = std::move(completion)](auto cached) mutable {
            // A valid cached copy ends the load without a request, so this call does not refresh
            // it.
            if (ValidateResponse(cached))
                return completion(std::move(cached));
            _requestGetController->SendRequest(timeout, [this, completion = std::move(completion)](auto fresh) mutable {
                if (ValidateResponse(fresh))
                    return CacheResponseToLocalStorage(*fresh, std::move(completion));
                // The cache has already failed by now, so only the default is left.
                FromDefault(std::move(completion));
            });
        });
    }

    [[nodiscard]] const std::filesystem::path& CachePath() const { return _cachePath; }

protected:
    // The cache file is named after the endpoint, so controllers for the same endpoint share one
    // file. endpoint() is called right here, which means the request controller must be fully
    // built before this one.
    NetworkDataController(RequestGetController<ResponseData>& requestGetController, engine::IFiles& files,
                          bridge::IScheduler& scheduler, engine::Log& log)
        : _requestGetController(&requestGetController),
          _files(&files),
          _scheduler(&scheduler),
          _log(&log),
          _cachePath(requestGetController.endpoint().RelativePath() + ".cache")
    {
        CheckDirectoryExists();
    }

    // Asked about every source's result, including an empty one when a source had nothing, so an
    // override must check for that before looking inside.
    [[nodiscard]] virtual bool ValidateResponse(const std::optional<ResponseData>& response) const = 0;
    // May answer with nothing or with an invalid document; FromDefault() validates whatever comes.
    virtual void LoadDefaultData(Completion completion) = 0;

private:
    // What the worker brings back from the cache: a document with an empty `failure`, or no
    // document and the reason.
    struct Loaded
    {
        std::optional<ResponseData> document;
        std::string failure;
    };

    void FromDefault(Completion completion)
    {
        LoadDefaultData([this, completion = std::move(completion)](auto fallback) mutable {
            // An invalid default ends the chain with nothing and is never written to the cache.
            if (!ValidateResponse(fallback))
                return completion(std::nullopt);
            CacheResponseToLocalStorage(*fallback, std::move(completion));
        });
    }

    void LoadCachedData(Completion completion)
    {
        // No cache file is an ordinary case, as on a first run, so it is not logged. The
        // completion then runs before this function returns, without a trip to the worker.
        if (!_files->Exists(_cachePath))
            return completion(std::nullopt);
        auto loaded = std::make_shared<Loaded>();
        _scheduler->OnWorker([files = _files, path = _cachePath, loaded] { *loaded = Read(*files, path); },
                             [this, loaded, completion = std::move(completion)] {
                                 // Read() only reports the reason; the warning is logged here,
                                 // after the worker's part is done.
                                 if (!loaded->failure.empty())
                                     _log->Warning("the cached reply {} is unusable: {}", _cachePath.string(),
                                                   loaded->failure);
                                 completion(std::move(loaded->document));
                             });
    }

    static Loaded Read(const engine::IFiles& files, const std::filesystem::path& path)
    {
        // Unreadable or malformed content becomes a failure text, so the exception does not leave
        // the worker's job and the chain can go on to its next source.
        try
        {
            const auto bytes = files.Read(path);
            if (!bytes)
                return {std::nullopt, "it cannot be read"};
            ResponseData document{};
            bridge::FromJson(bridge::JsonCodec::Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}),
                             document);
            return {std::move(document), ""};
        }
        catch (const std::exception& failure)
        {
            return {std::nullopt, failure.what()};
        }
    }

    /// Writes the document for the next run, then hands it on; a failed write changes nothing.
    void CacheResponseToLocalStorage(ResponseData document, Completion completion)
    {
        // Shared by both functions: the worker only reads the document, and it is moved out to the
        // completion once the write is over.
        auto shared = std::make_shared<ResponseData>(std::move(document));
        _scheduler->OnWorker([files = _files, path = _cachePath, shared] { Write(*files, path, *shared); },
                             [shared, completion = std::move(completion)] { completion(std::move(*shared)); });
    }

    static void Write(engine::IFiles& files, const std::filesystem::path& path, const ResponseData& document)
    {
        try
        {
            // The whole text is made before the file is touched, so a document that cannot be
            // turned into JSON leaves the old cache as it was.
            const auto text = bridge::JsonCodec::Dump(bridge::ToJson(document));
            files.Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        }
        catch (const std::exception&) // text that is not UTF-8: the old cache stays
        {
        }
    }

    void CheckDirectoryExists()
    {
        // A path without a folder part has an empty parent, and then there is nothing to create.
        const auto folder = _cachePath.parent_path();
        try
        {
            if (!folder.empty() && !_files->DirectoryExists(folder))
                _files->CreateDirectory(folder);
        }
        catch (const std::filesystem::filesystem_error& failure)
        {
            // Only a warning, since the network and the default can still supply the document
            // without a cache.
            _log->Warning("cannot create {}: {}", folder.string(), failure.what());
        }
    }

    // None of these four are owned, so they must all outlive the controller.
    RequestGetController<ResponseData>* _requestGetController;
    engine::IFiles* _files;
    bridge::IScheduler* _scheduler;
    engine::Log* _log;
    std::filesystem::path _cachePath;
};

} // namespace backend
