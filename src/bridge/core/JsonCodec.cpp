#include "bridge/core/JsonCodec.h"

#include <cstddef>

namespace bridge
{

namespace
{

// Far beyond any payload, reply or cached document of the game; more is refused unread.
constexpr std::size_t MaxTextBytes = 16U << 20U;
constexpr int MaxDepth = 64;

bool NestedTooDeeply(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            i += c == '\\' ? 1 : 0; // an escaped character cannot end the string
            inString = c != '"';
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > MaxDepth)
                return true;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

} // namespace

JsonCodec::JsonCodec(engine::Log& log) : _log(&log) {}

Json JsonCodec::Parse(std::string_view text)
{
    if (text.size() > MaxTextBytes)
        throw DecodeError("JSON text of " + std::to_string(text.size()) + " bytes is too large");
    if (NestedTooDeeply(text))
        throw DecodeError("JSON text is nested more than " + std::to_string(MaxDepth) + " levels deep");
    return Json::parse(text);
}

std::string JsonCodec::Dump(const Json& json)
{
    return json.dump();
}

std::optional<Json> JsonCodec::DecodeValue(const std::optional<std::string>& encoded) const
{
    if (!encoded || encoded->empty())
        return std::nullopt;
    try
    {
        return Parse(*encoded);
    }
    catch (const std::exception& failure)
    {
        return Fail(failure);
    }
}

std::optional<std::string> JsonCodec::EncodeValue(const std::optional<Json>& value) const
{
    if (!value)
        return std::nullopt;
    try
    {
        return Dump(*value);
    }
    catch (const std::exception& failure)
    {
        return Fail(failure);
    }
}

std::nullopt_t JsonCodec::Fail(const std::exception& failure) const
{
    _log->Write(engine::LogLevel::Error, WithoutInput(failure.what()));
    return std::nullopt;
}

std::string JsonCodec::WithoutInput(std::string_view message)
{
    // The parser quotes the text it last read, which may be part of a credential.
    const auto quoted = message.find("; last read: ");
    return std::string(message.substr(0, quoted));
}

} // namespace bridge
