/*
 * Drives bridge code through a frame loop that a test turns by hand. Work handed to the worker
 * thread passes through a locked queue, and its follow-up waits in a second list until a frame
 * collects it, so follow-ups and delays run on the thread that calls RunFrame. The mutex guards
 * the job queue, the finished list, the job count and the stop flag; the time, timers and GUID
 * counter have no lock and belong to the frame thread.
 */
#pragma once

#include "bridge/core/IGuidSource.h"
#include "bridge/core/IScheduler.h"
#include "bridge/core/ITimeSource.h"

#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace support
{

/// A hand-turned frame loop for the bridge and the backend: time moves only in `RunFrame`, delays fire
/// there, and worker jobs run on one real thread whose results come back in a later frame.
class ManualScheduler final : public bridge::IScheduler, public bridge::ITimeSource, public bridge::IGuidSource
{
public:
    ManualScheduler() : _worker([this] { WorkerLoop(); }) {}
    ~ManualScheduler() override
    {
        {
            const std::scoped_lock lock(_mutex);
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // going to sleep.
            _stopping = true;
        }
        _wake.notify_all();
        _worker.join();
    }

    void Delay(double seconds, std::function<void()> then) override
    {
        // The deadline counts from the current frame's time. A zero delay queued by a firing timer
        // waits for the next frame, but one queued by a job's follow-up still fires in the same
        // frame.
        _timers.push_back({_time + seconds, std::move(then)});
    }
    void Poll(double seconds, std::function<void()> then) override { Delay(seconds, std::move(then)); }
    void DelayUnscaled(double seconds, std::function<void()> then) override { Delay(seconds, std::move(then)); }
    void OnWorker(std::function<void()> work, std::function<void()> then) override
    {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back({std::move(work), std::move(then)});
            ++_out;
        }
        _wake.notify_all();
    }

    [[nodiscard]] double MonotonicSeconds() const override { return _time; }
    [[nodiscard]] engine::DateTime UtcNow() const override
    {
        return engine::DateTime::FromParts(2026, 3, 28, 9, 0, 0, engine::DateTimeKind::Utc) +
               std::chrono::duration_cast<engine::DateTime::Ticks>(std::chrono::duration<double>(_time));
    }
    [[nodiscard]] std::chrono::local_seconds LocalNow() const override
    {
        // Local time runs one hour ahead of UtcNow and drops fractions: at 1.9 seconds it reads
        // 10:00:01.
        return std::chrono::local_days(std::chrono::year(2026) / 3 / 28) + std::chrono::hours(10) +
               std::chrono::seconds(static_cast<long long>(_time));
    }

    [[nodiscard]] std::string NewGuid() override
    {
        const auto n = ++_guids;
        // The counter fills both ends in hexadecimal, so the first result is
        // 00000001-0000-4000-8000-000000000001.
        return fmt::format("{:08x}-0000-4000-8000-{:012x}", n, n);
    }

    /// One frame: the finished worker jobs, then the delays that are due.
    void RunFrame(double seconds = 1.0 / 60)
    {
        _time += seconds;
        for (auto& then : TakeFinished())
            then();
        // Due timers leave the list before any of them runs, because a callback may add timers and
        // so reallocate the vector. They fire in the order they were queued, not by deadline.
        std::vector<Timer> due;
        std::erase_if(_timers, [&](Timer& timer) {
            // The tolerance absorbs rounding in the summed frame times, so a delay of 0.5 fires on
            // the 30th frame of 1/60.
            return timer.at <= _time + 1e-9 ? (due.push_back(std::move(timer)), true) : false;
        });
        for (auto& timer : due)
            timer.then();
    }

    /// Runs frames until `done` holds or `limit` seconds of frame time have passed; waits a little real
    /// time in each frame while worker jobs are out, as the game's frames do.
    template <typename Predicate>
    bool RunUntil(Predicate done, double limit = 30, const std::function<void()>& eachFrame = {})
    {
        for (double spent = 0; spent < limit; spent += 1.0 / 60)
        {
            if (done())
                return true;
            if (eachFrame)
                eachFrame();
            WaitForWorker(std::chrono::milliseconds(2));
            RunFrame();
        }
        // One last check, since the final frame may have met the condition; with a limit of zero
        // it is the only check.
        return done();
    }

    // Counts jobs queued, running, or finished with a follow-up not yet collected by a frame.
    [[nodiscard]] int JobsOut() const
    {
        const std::scoped_lock lock(_mutex);
        return _out;
    }

private:
    struct Timer
    {
        double at;
        std::function<void()> then;
    };
    struct Job
    {
        std::function<void()> work;
        std::function<void()> then;
    };

    std::vector<std::function<void()>> TakeFinished()
    {
        const std::scoped_lock lock(_mutex);
        std::vector<std::function<void()>> finished;
        // Swapping the list out lets the follow-ups run without the lock, so they may call
        // OnWorker themselves.
        finished.swap(_finished);
        _out -= static_cast<int>(finished.size());
        return finished;
    }

    void WaitForWorker(std::chrono::milliseconds most)
    {
        std::unique_lock lock(_mutex);
        // Equal counts mean that nothing is queued or running, so an idle worker costs no wait.
        // With two jobs out and one finished, it waits for the second or for the time limit.
        _done.wait_for(lock, most, [&] { return _out == static_cast<int>(_finished.size()); });
    }

    void WorkerLoop()
    {
        std::unique_lock lock(_mutex);
        while (true)
        {
            _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
            // Reached with an empty queue only when stopping, so jobs still queued at destruction
            // are run first, though their follow-ups never are.
            if (_jobs.empty())
                return;
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            // The job runs unlocked, so the frame thread can go on queueing and the job may call
            // OnWorker.
            lock.unlock();
            job.work();
            lock.lock();
            _finished.push_back(std::move(job.then));
            _done.notify_all();
        }
    }

    double _time = 0;
    unsigned _guids = 0;
    std::vector<Timer> _timers;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<Job> _jobs;
    std::vector<std::function<void()>> _finished;
    int _out = 0;
    bool _stopping = false;
    // Declared last, so the thread starts after the members it uses have been constructed.
    std::thread _worker;
};

} // namespace support
