#pragma once

namespace foundation
{

/// The one operation through which a collection file hands its items to a collection.
template <typename T>
class IAdd
{
public:
    virtual ~IAdd() = default;
    /// True when the item was accepted.
    virtual bool Add(const T& item) = 0;
};

} // namespace foundation
