#pragma once

#include <condition_variable>
#include <coroutine>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail
{

struct PromiseBase;

/// A coroutine handed to another thread, with its frame's flags.
struct AwayJob
{
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
};

/// A few threads that resume coroutines sent to them. The coroutine runs on the worker until it switches back.
class WorkerPool
{
public:
    explicit WorkerPool(int threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    /// False once the pool has stopped; the caller then keeps the job.
    bool Post(AwayJob job);
    /// Lets the running jobs reach their switch back, joins the threads and gives back the jobs never started.
    std::vector<AwayJob> Stop();

private:
    void Work();
    bool Take(AwayJob& job);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<AwayJob> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace engine::detail
