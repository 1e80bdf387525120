#include "bridge/core/HeaderMask.h"

#include "bridge/core/JsonCodec.h"

#include <algorithm>
#include <cctype>

namespace bridge
{

namespace
{

constexpr std::string_view SecretField = "commonheaders";

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

void MaskIn(Json& json)
{
    if (json.is_array())
        std::ranges::for_each(json, MaskIn);
    if (!json.is_object())
        return;
    for (auto& [key, value] : json.items())
    {
        if (Lowered(key) != SecretField)
            MaskIn(value);
        else if (value.is_object())
            std::ranges::for_each(value, [](Json& header) { header = "***"; });
        else if (!value.is_null())
            value = "***";
    }
}

} // namespace

std::string MaskForLog(const std::optional<std::string>& encoded)
{
    if (!encoded || Lowered(*encoded).find(SecretField) == std::string::npos)
        return encoded.value_or("");
    try
    {
        auto json = JsonCodec::Parse(*encoded);
        MaskIn(json);
        return JsonCodec::Dump(json);
    }
    catch (const std::exception&)
    {
        return "<unreadable data withheld>";
    }
}

} // namespace bridge
