#pragma once

#include <utility>

namespace game
{

/// The one touch lock of the app, a count of the flows that hold it; the screen managers implement it.
class IInputLock
{
public:
    virtual ~IInputLock() = default;
    virtual void LockTouches() = 0;
    /// Only after a `LockTouches` of the same flow.
    virtual void UnlockTouches() = 0;
    [[nodiscard]] virtual bool Unlocked() const = 0;
};

/// Holds one lock for its life, so that a failure or a killed animation cannot leave the game deaf.
class InputLockGuard
{
public:
    InputLockGuard() = default;
    explicit InputLockGuard(IInputLock& lock) : _lock(&lock) { _lock->LockTouches(); }
    InputLockGuard(InputLockGuard&& other) noexcept : _lock(std::exchange(other._lock, nullptr)) {}
    InputLockGuard& operator=(InputLockGuard&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            _lock = std::exchange(other._lock, nullptr);
        }
        return *this;
    }
    InputLockGuard(const InputLockGuard&) = delete;
    InputLockGuard& operator=(const InputLockGuard&) = delete;
    ~InputLockGuard() { Release(); }

    void Release()
    {
        if (auto* lock = std::exchange(_lock, nullptr))
            lock->UnlockTouches();
    }
    [[nodiscard]] bool Holds() const { return _lock != nullptr; }

private:
    IInputLock* _lock = nullptr;
};

} // namespace game
