#pragma once

#include "foundation/collections/IAdd.h"

#include <unordered_set>

namespace foundation
{

/// A hash set that collection files can fill; a present item is refused.
template <typename T>
class HashSetAdd : public std::unordered_set<T>, public IAdd<T>
{
public:
    using std::unordered_set<T>::unordered_set;

    bool Add(const T& item) override { return this->insert(item).second; }
};

} // namespace foundation
