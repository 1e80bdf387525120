#pragma once

#include "foundation/collections/IDynamicItem.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace foundation
{

/// A window of a few recycled views over a longer virtual list: scrolling by one entry moves one view from
/// one end to the other and tells it its new entry.
class DynamicList
{
public:
    DynamicList(std::vector<IDynamicItem*> views, int sizeOfFullList)
        : _views(views.begin(), views.end()), _sizeOfFullList(sizeOfFullList)
    {
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_views.size()); }
    [[nodiscard]] int StartIndex() const { return _startIndex; }

    /// A positive size replaces the list's size; the window start is clamped so the window stays inside.
    void Initialize(int startIndex, int newSizeOfFullList)
    {
        if (newSizeOfFullList > 0)
            _sizeOfFullList = newSizeOfFullList;
        _startIndex = Count() < _sizeOfFullList ? std::clamp(startIndex, 0, _sizeOfFullList - Count()) : 0;
        for (int i = 0; i < Count(); ++i)
            _views[static_cast<std::size_t>(i)]->OnSetView(i + _startIndex);
    }

    /// Moves the window one entry towards the start; false at the start.
    bool FromEndToStart()
    {
        if (_startIndex <= 0)
            return false;
        --_startIndex;
        _views.push_front(_views.back());
        _views.pop_back();
        _views.front()->OnSetView(_startIndex);
        return true;
    }

    /// Moves the window one entry towards the end; false at the end.
    bool FromStartToEnd()
    {
        if (_startIndex + Count() >= _sizeOfFullList)
            return false;
        ++_startIndex;
        _views.push_back(_views.front());
        _views.pop_front();
        _views.back()->OnSetView(_startIndex + Count() - 1);
        return true;
    }

private:
    std::deque<IDynamicItem*> _views;
    int _startIndex = 0;
    int _sizeOfFullList;
};

} // namespace foundation
