/*
 * Describes the daily deals reply as nested records: the response holds the data or an error, and
 * the data holds the list of entries. Each record's Fields() ties its JSON keys to its members, so
 * a new member needs an entry there too.
 */
#pragma once

#include "backend/levelconfig/ErrorResponse.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend
{

struct DailyChallengeDaily
{
    bridge::Text id;
    bridge::Text date; // "yyyy-MM-dd"
    std::int32_t dealId = 0;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("id", &DailyChallengeDaily::id),
                          bridge::Field("date", &DailyChallengeDaily::date),
                          bridge::Field("dealId", &DailyChallengeDaily::dealId)};
    }
};

struct DailyChallengeData
{
    // Optional, so that a missing list can be told from an empty one.
    std::optional<std::vector<DailyChallengeDaily>> dailies;
    static constexpr auto Fields() { return std::tuple{bridge::Field("dailies", &DailyChallengeData::dailies)}; }

    // An empty list passes, and the entries themselves are not checked.
    [[nodiscard]] bool Validate() const { return dailies.has_value(); }
    /// "date|id|dealId" for each entry, joined by ", ", for the log.
    [[nodiscard]] std::string ToString() const;
};

/// The list of daily deals.
struct DailyChallengeResponse
{
    using Daily = DailyChallengeDaily;
    using Data = DailyChallengeData;

    std::optional<Data> data;
    std::optional<ErrorResponse> error;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("data", &DailyChallengeResponse::data),
                          bridge::Field("error", &DailyChallengeResponse::error)};
    }
};

} // namespace backend
