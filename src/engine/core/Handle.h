#pragma once

#include <cassert>
#include <memory>

namespace engine
{

/// A token that tells whether its owner is still alive. Tweens, tasks and handles hold the weak side.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    [[nodiscard]] std::weak_ptr<const void> Watch() const { return _token; }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

/// Something whose death the holders of a `Handle` notice. Derive from it: `class Node : public Tracked<Node>`.
template <typename T>
class Tracked
{
public:
    [[nodiscard]] std::weak_ptr<const void> Watch() const { return _lifetime.Watch(); }

protected:
    Tracked() = default;
    ~Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

private:
    Lifetime _lifetime; // a copy gets a lifetime of its own
};

/// A reference that notices its target's death: `Get` gives null once the target is gone.
template <typename T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* target) : _target(target), _watch(target ? target->Watch() : std::weak_ptr<const void>())
    {
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(U& target) : Handle(&target)
    {
    }

    [[nodiscard]] T* Get() const { return _watch.expired() ? nullptr : _target; }
    [[nodiscard]] bool Alive() const { return !_watch.expired(); }
    explicit operator bool() const { return Alive(); }

    /// For a target that must still be there; using a dead one is a programming error.
    T& operator*() const
    {
        assert(Alive() && "a handle used after its target died");
        return *_target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _watch;
};

} // namespace engine
