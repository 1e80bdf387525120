#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

class Subscription;

namespace detail
{

/// What an event and its subscriptions share: the handlers, and whether a raise is walking them.
template <typename... Args>
struct EventCore
{
    struct Slot
    {
        std::uint64_t id;
        std::function<void(Args...)> handler;
    };

    std::vector<Slot> slots;
    std::uint64_t nextId = 1;
    int raising = 0;

    void Remove(std::uint64_t id)
    {
        for (auto& slot : slots)
            if (slot.id == id)
                slot.handler = nullptr; // a raise in progress skips it; Compact drops it later
        if (raising == 0)
            Compact();
    }

    void Compact()
    {
        std::erase_if(slots, [](const Slot& slot) { return !slot.handler; });
    }
};

} // namespace detail

/// Ends one subscription when it is destroyed or reset. Holding it is holding the subscription: a member
/// `Subscription` ends with the object that subscribed.
class Subscription
{
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        Reset();
        _end = std::move(other._end);
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Ends the subscription now; the handler is not called again, even by a raise in progress.
    void Reset()
    {
        if (auto end = std::exchange(_end, nullptr))
            end();
    }

    /// Keeps the handler for the event's whole life; for owners that die with the event anyway.
    void Detach() { _end = nullptr; }

    explicit operator bool() const { return static_cast<bool>(_end); }

private:
    template <typename...>
    friend class Event;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}

    std::function<void()> _end;
};

/// A multicast callback. Handlers run in the order they subscribed. A handler may subscribe, unsubscribe,
/// raise the event again or destroy the event's owner while it is being called: handlers added during a
/// raise wait for the next one, handlers removed during a raise are not called again.
template <typename... Args>
class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler)
    {
        const auto id = _core->nextId++;
        _core->slots.push_back({id, std::move(handler)});
        return Subscription([weak = std::weak_ptr(_core), id] {
            if (auto core = weak.lock())
                core->Remove(id);
        });
    }

    /// Calls every handler that was subscribed when the raise began and is still subscribed.
    void Raise(Args... args)
    {
        auto core = _core; // keeps the handlers alive if a handler destroys this event
        const auto count = core->slots.size();
        ++core->raising;
        for (std::size_t i = 0; i < count && i < core->slots.size(); ++i)
            if (auto handler = core->slots[i].handler) // a copy: the handler may unsubscribe itself
                handler(args...);
        if (--core->raising == 0)
            core->Compact();
    }

    void operator()(Args... args) { Raise(std::move(args)...); }

    [[nodiscard]] bool HasSubscribers() const
    {
        return std::ranges::any_of(_core->slots, [](const auto& slot) { return static_cast<bool>(slot.handler); });
    }

private:
    std::shared_ptr<detail::EventCore<Args...>> _core = std::make_shared<detail::EventCore<Args...>>();
};

} // namespace engine
