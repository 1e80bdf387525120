#pragma once

namespace foundation {

/// How many deals the player has completed in all; the player statistics implement it.
class ICompletedDeals
{
public:
    virtual ~ICompletedDeals() = default;
    [[nodiscard]] virtual int DealsCompleted() = 0;
};

} // namespace foundation
