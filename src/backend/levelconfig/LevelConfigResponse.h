/*
 * Describes the level configuration reply as nested records, each tying its JSON keys to its
 * members through Fields(). The response holds the data or an error, and the data holds the deals,
 * the id range and the interval. Validate() on the data decides whether a reply, a cached copy or
 * the shipped default may be used.
 */
#pragma once

#include "backend/levelconfig/ErrorResponse.h"

#include <cstdint>
#include <vector>

namespace backend
{

/// The level configuration: predefined deals, the range of random deal ids, the seeds of solvable deals
struct LevelConfigPredefinedDeal
{
    bridge::Text deal; // the deal string
    std::int32_t dealId = 0;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("deal", &LevelConfigPredefinedDeal::deal),
                          bridge::Field("dealId", &LevelConfigPredefinedDeal::dealId)};
    }
};

// A range of deal ids. Left at its defaults, 0 to 0, it is refused by LevelConfigData::Validate(),
// which needs `start` below `end`: 5 to 6 passes, 5 to 5 does not.
struct LevelConfigRange
{
    std::int32_t start = 0;
    std::int32_t end = 0;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("start", &LevelConfigRange::start),
                          bridge::Field("end", &LevelConfigRange::end)};
    }
};

struct LevelConfigAbTest
{
    bridge::Text experimentName;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("experimentName", &LevelConfigAbTest::experimentName)};
    }
};

struct LevelConfigData
{
    // Optional, like the solvable ids below, so that a missing list fails validation while an
    // empty one passes.
    std::optional<std::vector<LevelConfigPredefinedDeal>> predefinedDeals;
    LevelConfigRange range;
    std::optional<std::vector<std::int32_t>> solvableDealIds;
    // Validate() does not look at this value, so a valid configuration may still carry 0.
    std::int32_t solvableDealInterval = 0;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("predefinedDeals", &LevelConfigData::predefinedDeals),
                          bridge::Field("range", &LevelConfigData::range),
                          bridge::Field("solvableDealIds", &LevelConfigData::solvableDealIds),
                          bridge::Field("solvableDealInterval", &LevelConfigData::solvableDealInterval)};
    }

    /// Both lists present (they may be empty) and a range that is not empty.
    [[nodiscard]] bool Validate() const { return predefinedDeals && solvableDealIds && range.start < range.end; }
};

/// and how often to deal one.
struct LevelConfigResponse
{
    using PredefinedDeal = LevelConfigPredefinedDeal;
    using Range = LevelConfigRange;
    using AbTest = LevelConfigAbTest;
    using Data = LevelConfigData;

    // Stays empty when there is no data, which makes the network controller turn to its next
    // source. The error plays no part in that choice.
    std::optional<Data> data;
    std::optional<ErrorResponse> error;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("data", &LevelConfigResponse::data),
                          bridge::Field("error", &LevelConfigResponse::error)};
    }
};

} // namespace backend
