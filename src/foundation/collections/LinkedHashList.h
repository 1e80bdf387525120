/*
 * Keeps the items in a linked list and maps each to its list position, so an item is found and
 * unlinked without a walk. Both adding ends go through Insert and all single removals through
 * Remove, which keeps list and map in step.
 */
#pragma once

#include "foundation/collections/IAdd.h"

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace foundation
{

/// A linked list that holds each item once; removing any item is constant time.
template <typename T>
class LinkedHashList : public IAdd<T>
{
public:
    LinkedHashList() = default;
    template <typename Items>
    explicit LinkedHashList(const Items& items)
    {
        for (const auto& item : items)
            AddLast(item);
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_list.size()); }
    [[nodiscard]] bool Contains(const T& item) const { return _hash.contains(item); }

    bool AddFirst(const T& item) { return Insert(_list.begin(), item); }
    bool AddLast(const T& item) { return Insert(_list.end(), item); }
    bool Add(const T& item) override { return AddLast(item); }

    /// The first item, or nothing when the list is empty.
    [[nodiscard]] std::optional<T> First() const
    {
        return _list.empty() ? std::nullopt : std::optional<T>(_list.front());
    }

    void RemoveFirst()
    {
        if (!_list.empty())
            Remove(_list.front());
    }

    void RemoveLast()
    {
        if (!_list.empty())
            Remove(_list.back());
    }

    void Remove(const T& item)
    {
        const auto found = _hash.find(item);
        if (found == _hash.end())
            return;
        // Item may be a reference into this very node, as RemoveFirst and RemoveLast pass one, so
        // it must not be read after this erase. The map entry is therefore erased by iterator, not
        // by key.
        _list.erase(found->second);
        _hash.erase(found);
    }

    void Clear()
    {
        _list.clear();
        _hash.clear();
    }

    [[nodiscard]] std::vector<T> ToArray() const { return {_list.begin(), _list.end()}; }
    [[nodiscard]] auto begin() const { return _list.begin(); }
    [[nodiscard]] auto end() const { return _list.end(); }

private:
    bool Insert(typename std::list<T>::iterator where, const T& item)
    {
        // A present item is refused, not moved: AddFirst(3) on 1, 2, 3 returns false and leaves
        // the order.
        if (_hash.contains(item))
            return false;
        _hash.emplace(item, _list.insert(where, item));
        return true;
    }

    std::list<T> _list;
    // The stored iterators stay valid while other items come and go, which a std::list guarantees
    // and a vector would not.
    std::unordered_map<T, typename std::list<T>::iterator> _hash;
};

} // namespace foundation
