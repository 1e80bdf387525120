#pragma once

#include <cstdint>
#include <string>

namespace foundation
{

/// A deal that the backend sends as its card list, with its id.
struct PredefinedDeal
{
    std::string deal; // the deal string: comma-separated cards in dealing order
    std::int32_t dealId = 0;

    friend bool operator==(const PredefinedDeal&, const PredefinedDeal&) = default;
};

} // namespace foundation
