#include "shell/gift/GiftConfig.h"

#include <nlohmann/json.hpp>

namespace shell
{

std::optional<GiftConfig> GiftConfig::Parse(std::string_view json)
{
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    const auto gifts = parsed.is_object() ? parsed.value(nlohmann::json::json_pointer("/data/gifts"), nlohmann::json())
                                          : nlohmann::json();
    if (!gifts.is_array())
        return std::nullopt;
    GiftConfig config;
    for (const auto& gift : gifts)
    {
        const auto type = gift.is_object() ? gift.value("giftType", -1) : -1;
        const auto amount = gift.is_object() ? gift.value("amount", -1) : -1;
        if (type == static_cast<int>(GiftType::Hint) && amount >= 0)
            config.data.gifts.push_back({GiftType::Hint, amount});
    }
    return config;
}

} // namespace shell
