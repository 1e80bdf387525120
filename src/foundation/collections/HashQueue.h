#pragma once

#include "foundation/collections/IAdd.h"

#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

namespace foundation
{

/// A first-in-first-out queue that holds each item once. Enumeration runs oldest first.
template <typename T, typename Hash = std::hash<T>, typename Equal = std::equal_to<T>>
class HashQueue : public IAdd<T>
{
public:
    HashQueue() = default;
    explicit HashQueue(Hash hash, Equal equal = Equal()) : _hash(0, std::move(hash), std::move(equal)) {}
    template <typename Items>
    explicit HashQueue(const Items& items)
    {
        for (const auto& item : items)
            Enqueue(item);
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_queue.size()); }
    [[nodiscard]] bool Contains(const T& item) const { return _hash.contains(item); }

    /// Appends the item unless it is queued already.
    void Enqueue(const T& item)
    {
        if (_hash.insert(item).second)
            _queue.push_back(item);
    }

    /// The oldest item, removed; the default value when the queue is empty.
    T Dequeue()
    {
        if (_queue.empty())
            return T{};
        T item = std::move(_queue.front());
        _queue.pop_front();
        _hash.erase(item);
        return item;
    }

    void Clear()
    {
        _queue.clear();
        _hash.clear();
    }

    [[nodiscard]] std::vector<T> ToArray() const { return {_queue.begin(), _queue.end()}; }

    /// Accepts every item, also one already queued (which then stays where it is).
    bool Add(const T& item) override
    {
        Enqueue(item);
        return true;
    }

    [[nodiscard]] auto begin() const { return _queue.begin(); }
    [[nodiscard]] auto end() const { return _queue.end(); }
    [[nodiscard]] std::size_t size() const { return _queue.size(); }

private:
    std::deque<T> _queue;
    std::unordered_set<T, Hash, Equal> _hash;
};

} // namespace foundation
