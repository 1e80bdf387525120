/*
 * Pairs a vector, which keeps order and gives access by index, with a hash set that answers
 * whether an item is present. Every change updates both, so they hold the same items. Lookups by
 * value are fast, while finding a position or removing an item walks or shifts the vector.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace foundation
{

/// An indexable list that holds each item once.
template <typename T>
class HashList
{
public:
    HashList() = default;
    template <typename Items>
    explicit HashList(const Items& items)
    {
        for (const auto& item : items)
            Add(item);
    }

    // Unchecked: the index must be below Count().
    const T& operator[](std::size_t index) const { return _list[index]; }
    [[nodiscard]] int Count() const { return static_cast<int>(_list.size()); }
    [[nodiscard]] bool Contains(const T& item) const { return _hash.contains(item); }

    void Add(const T& item)
    {
        // The set decides: insert reports false for a present item, and the list then stays as it
        // was.
        if (_hash.insert(item).second)
            _list.push_back(item);
    }

    // The index may run from 0 to Count(), where Count() appends. A present item keeps its old
    // place and the index is ignored.
    void Insert(std::size_t index, const T& item)
    {
        if (_hash.insert(item).second)
            _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(index), item);
    }

    bool Remove(const T& item)
    {
        if (_hash.erase(item) == 0)
            return false;
        std::erase(_list, item);
        return true;
    }

    void RemoveAt(std::size_t index)
    {
        if (index >= _list.size())
            return;
        // The set goes first, while the list still holds the value to look up.
        _hash.erase(_list[index]);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void Clear()
    {
        _list.clear();
        _hash.clear();
    }

    /// The position of the item, or -1.
    [[nodiscard]] int IndexOf(const T& item) const
    {
        const auto found = std::ranges::find(_list, item);
        return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
    }

    template <typename Predicate>
    [[nodiscard]] std::optional<T> FirstOrDefault(Predicate predicate) const
    {
        // Returns a copy of the first match in list order, so changing it does not affect the
        // list.
        const auto found = std::ranges::find_if(_list, predicate);
        return found == _list.end() ? std::nullopt : std::optional<T>(*found);
    }

    [[nodiscard]] std::vector<T> ToArray() const { return _list; }
    [[nodiscard]] auto begin() const { return _list.begin(); }
    [[nodiscard]] auto end() const { return _list.end(); }

private:
    std::vector<T> _list;
    std::unordered_set<T> _hash;
};

} // namespace foundation
