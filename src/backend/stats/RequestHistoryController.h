#pragma once

#include "backend/requests/RequestPostController.h"
#include "backend/stats/INetworkResponse.h"
#include "backend/stats/IRequestController.h"
#include "backend/stats/RequestHistory.h"
#include "backend/stats/ResultRecords.h"
#include "bridge/core/IScheduler.h"
#include "bridge/core/ITimeSource.h"
#include "foundation/io/LoadingBinary.h"

#include <future>
#include <memory>

namespace backend
{

/// One persistent queue of result records: in memory, mirrored whole in a binary file, until the
/// backend acknowledges each by id. Saves coalesce: one write runs at a time with at most one waiting
/// behind it, and the write that ends starts the waiting one with the latest records.
template <IKey<std::string> Item>
class RequestHistoryController : public IRequestController
{
public:
    using KeyType = std::string;
    using Body = CompletionsRequest<Item>;
    using PostController = RequestPostController<Body, ObjectsResponse>;

    static constexpr const char* FOLDER = "Network/Requests";

    RequestHistoryController(const std::string& fileName, PostController& postController,
                             foundation::LoadingBinary& files, bridge::IScheduler& scheduler,
                             const bridge::ITimeSource& time, engine::Log& log)
        : _filePath(std::string(FOLDER) + "/" + fileName),
          _postController(&postController),
          _files(&files),
          _scheduler(&scheduler),
          _time(&time)
    {
        try
        {
            _files->CreateDirectory(FOLDER);
        }
        catch (const std::filesystem::filesystem_error& failure)
        {
            log.Warning("cannot create {}: {}", FOLDER, failure.what());
        }
    }

    [[nodiscard]] std::optional<std::chrono::local_seconds> lastSendTime() const override { return _lastSendTime; }
    [[nodiscard]] bool NeedToBeSend() const override { return _history.Count() > 0; }
    [[nodiscard]] const RequestHistory<Item>& History() const { return _history; }
    [[nodiscard]] const std::filesystem::path& FilePath() const { return _filePath; }

    /// Reads the file on a worker thread; records added meanwhile are kept, as the newer ones.
    void LoadHistory(std::function<void()> done)
    {
        auto loaded = std::make_shared<RequestHistory<Item>>();
        _busy = true;
        _scheduler->OnWorker(
            [files = _files, path = _filePath, loaded] {
                files->LoadBinary(path, [&](foundation::BinaryReader& reader) { loaded->Load(reader); });
            },
            [this, alive = Alive(), loaded, done = std::move(done)] {
                if (alive.expired())
                    return;
                Merge(std::move(*loaded));
                FileWorkEnded();
                done();
            });
    }

    void AddRequestToHistory(Item item)
    {
        _history.Add(std::move(item));
        UpdateSave();
    }

    /// Sends every pending record and removes those the reply accepts.
    void SendRequest(std::function<void()> done) override
    {
        _lastSendTime = _time->LocalNow();
        if (!NeedToBeSend())
            return done();
        _postController->SendRequest(Body{_history.Items()},
                                     [this, alive = Alive(), done = std::move(done)](const ObjectsResponse& reply) {
                                         if (!alive.expired())
                                             ClearDataBase(reply);
                                         done();
                                     });
    }

    /// Removes the accepted records, then saves once.
    template <INetworkResponse<KeyType> Response>
    void ClearDataBase(const Response& reply)
    {
        bool removed = false;
        for (const auto& objectId : reply.GetValidations())
            removed = RemoveRequestFromHistory(objectId) || removed;
        if (removed)
            UpdateSave();
    }

    /// At quit: waits for the running write and writes a save that is still waiting, on this thread.
    void Flush()
    {
        if (_runningWrite.valid())
            _runningWrite.wait();
        if (std::exchange(_savePending, false))
            _files->SaveBinary(_filePath, Saver(_history.Items()));
    }

private:
    using AliveToken = std::weak_ptr<const bool>;

    [[nodiscard]] AliveToken Alive() const { return _alive; }

    /// False when the key is not in the table. Saving is the caller's: the removals of one reply save once.
    bool RemoveRequestFromHistory(const KeyType& key) { return _history.Remove(key); }

    void UpdateSave()
    {
        if (_busy)
            _savePending = true;
        else
            StartWrite();
    }

    void StartWrite()
    {
        _busy = true;
        _savePending = false;
        auto written = std::make_shared<std::promise<void>>();
        _runningWrite = written->get_future().share();
        _scheduler->OnWorker(
            [files = _files, path = _filePath, items = _history.Items(), written] {
                files->SaveBinary(path, Saver(items)); // a failed write is ignored: the next change writes all
                written->set_value();
            },
            [this, alive = Alive()] {
                if (!alive.expired())
                    FileWorkEnded();
            });
    }

    void FileWorkEnded()
    {
        _busy = false;
        if (_savePending)
            StartWrite();
    }

    void Merge(RequestHistory<Item> loaded)
    {
        for (auto& item : _history.Items())
            loaded.Add(std::move(item));
        _history = std::move(loaded);
    }

    static std::function<void(foundation::BinaryWriter&)> Saver(std::vector<Item> items)
    {
        return
            [items = std::move(items)](foundation::BinaryWriter& writer) { RequestHistory<Item>::Save(writer, items); };
    }

    std::filesystem::path _filePath;
    PostController* _postController;
    foundation::LoadingBinary* _files;
    bridge::IScheduler* _scheduler;
    const bridge::ITimeSource* _time;
    RequestHistory<Item> _history;
    std::optional<std::chrono::local_seconds> _lastSendTime;
    bool _busy = false;
    bool _savePending = false;
    std::shared_future<void> _runningWrite;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

/// The queue of finished games ("levels_history.stats").
using LevelsHistoryController = RequestHistoryController<LevelsRequestItem>;
/// The queue of finished daily challenges ("daily_history.stats").
using DailyHistoryController = RequestHistoryController<DailyRequestItem>;

} // namespace backend
