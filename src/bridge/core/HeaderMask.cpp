/*
 * Prepares payload text for a log: header values are replaced first, and the result is then cut to
 * length.
 */
#include "bridge/core/HeaderMask.h"

#include "bridge/core/JsonCodec.h"

#include <algorithm>
#include <cctype>

namespace bridge
{

namespace
{

// Must be lower case, because it is compared with lowered keys.
constexpr std::string_view SecretField = "commonheaders";

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // Taking unsigned char matters: tolower is undefined for negative char values.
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
        // Other keys are searched deeper. Under the matching key an object keeps its header names,
        // null stays null, and anything else is replaced whole.
        if (Lowered(key) != SecretField)
            MaskIn(value);
        else if (value.is_object())
            std::ranges::for_each(value, [](Json& header) { header = "***"; });
        else if (!value.is_null())
            value = "***";
    }
}

std::string Masked(const std::string& encoded)
{
    // Text without the field name is returned as it came, unparsed.
    if (Lowered(encoded).find(SecretField) == std::string::npos)
        return encoded;
    try
    {
        auto json = JsonCodec::Parse(encoded);
        MaskIn(json);
        return JsonCodec::Dump(json);
    }
    catch (const std::exception&)
    {
        return "<unreadable data withheld>";
    }
}

// A log line quotes this much of a payload at most.
constexpr std::size_t MaxQuoted = 2048;

} // namespace

std::string MaskForLog(const std::optional<std::string>& encoded)
{
    // Masking precedes the cut because shortened JSON would no longer parse.
    auto masked = encoded ? Masked(*encoded) : "";
    if (masked.size() <= MaxQuoted)
        return masked;
    // A masked text of 3000 bytes yields its first 2048 and then "... (3000 bytes)".
    return masked.substr(0, MaxQuoted) + "... (" + std::to_string(masked.size()) + " bytes)";
}

} // namespace bridge
