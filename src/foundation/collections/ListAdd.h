#pragma once

#include "foundation/collections/IAdd.h"

#include <vector>

namespace foundation
{

/// A list that collection files can fill; it takes every item, duplicates too.
template <typename T>
class ListAdd : public std::vector<T>, public IAdd<T>
{
public:
    using std::vector<T>::vector;

    bool Add(const T& item) override
    {
        this->push_back(item);
        return true;
    }
};

} // namespace foundation
