/*
 * Reads gift rewards from JSON without throwing on malformed text, and keeps those the game can
 * grant.
 */
#include "shell/gift/GiftConfig.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace shell
{

std::optional<GiftConfig> GiftConfig::Parse(std::string_view json)
{
    // With exceptions off, broken text gives a discarded value, which is no object and so ends as
    // nullopt. An empty gifts array still gives a config, with no rewards.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    const auto gifts = parsed.is_object() ? parsed.value(nlohmann::json::json_pointer("/data/gifts"), nlohmann::json())
                                          : nlohmann::json();
    if (!gifts.is_array())
        return std::nullopt;
    // A field that is not a whole number makes its reward unusable, like an unknown type.
    auto whole = [](const nlohmann::json& gift, const char* key) {
        const auto found = gift.is_object() ? gift.find(key) : gift.end();
        return found != gift.end() && found->is_number_integer() ? found->get<std::int64_t>() : -1;
    };
    GiftConfig config;
    for (const auto& gift : gifts)
    {
        const auto amount = whole(gift, "amount");
        // The range is checked on 64 bits before the cast: 5 is kept, while 3000000000 would not
        // fit an int and is left out.
        if (whole(gift, "giftType") == static_cast<int>(GiftType::Hint) && amount >= 0 &&
            amount <= std::numeric_limits<int>::max())
            config.data.gifts.push_back({GiftType::Hint, static_cast<int>(amount)});
    }
    return config;
}

} // namespace shell
