/*
 * Worker threads loop in `Work`, taking jobs from a queue that `Post` fills, until `Stop` raises a
 * flag under the same mutex.
 */
#include "engine/async/WorkerPool.h"

namespace engine::detail
{

WorkerPool::WorkerPool(int threads)
{
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool()
{
    (void)Stop();
}

bool WorkerPool::Post(AwayJob job)
{
    {
        const std::lock_guard lock(_mutex);
        if (_stopping)
            return false;
        _queue.push_back(job);
    }
    _wake.notify_one();
    return true;
}

std::vector<AwayJob> WorkerPool::Stop()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // Joined without holding the mutex, which the workers need to leave `Take`. The joinable check
    // lets the destructor call `Stop` again.
    for (auto& thread : _threads)
        if (thread.joinable())
            thread.join();
    const std::lock_guard lock(_mutex);
    std::vector<AwayJob> left(_queue.begin(), _queue.end());
    _queue.clear();
    return left;
}

void WorkerPool::Work()
{
    AwayJob job;
    while (Take(job))
        job.handle.resume();
}

bool WorkerPool::Take(AwayJob& job)
{
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
    // Checked before the queue, so jobs still queued stay there for `Stop` to return.
    if (_stopping)
        return false;
    job = _queue.front();
    _queue.pop_front();
    return true;
}

} // namespace engine::detail
