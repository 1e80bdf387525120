#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace shell
{

enum class GiftType : std::int32_t
{
    Hint = 0,
};

struct GiftRewardInfo
{
    GiftType giftType = GiftType::Hint;
    int amount = 0;
};

struct GiftData
{
    std::vector<GiftRewardInfo> gifts;
};

/// The gift's rewards, from the resource "Gift Config": {"data": {"gifts": [{"giftType": 0, "amount": 5}]}}.
struct GiftConfig
{
    GiftData data;

    /// Nothing for a text that is not such an object; rewards of an unknown type or a negative amount are left out.
    static std::optional<GiftConfig> Parse(std::string_view json);
};

} // namespace shell
