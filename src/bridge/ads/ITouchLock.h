#pragma once

namespace bridge
{

/// The app's one touch lock, counted: every unlock follows a lock of the same flow. The input manager
/// implements it.
class ITouchLock
{
public:
    virtual ~ITouchLock() = default;
    virtual void LockTouches() = 0;
    virtual void UnlockTouches() = 0;
};

} // namespace bridge

namespace bridge
{

/// One hold of the touch lock for the guard's life, so that a failed or destroyed flow cannot leave the game deaf.
class TouchLockHold
{
public:
    explicit TouchLockHold(ITouchLock& lock) : _lock(lock) { _lock.LockTouches(); }
    ~TouchLockHold() { _lock.UnlockTouches(); }
    TouchLockHold(const TouchLockHold&) = delete;
    TouchLockHold& operator=(const TouchLockHold&) = delete;

private:
    ITouchLock& _lock;
};

} // namespace bridge
