#pragma once

namespace foundation
{

/// A recycled view of a `DynamicList`: told which entry of the long list it now shows.
class IDynamicItem
{
public:
    virtual ~IDynamicItem() = default;
    virtual void OnSetView(int index) = 0;
};

} // namespace foundation
