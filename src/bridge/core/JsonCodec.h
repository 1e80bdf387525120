#pragma once

#include "bridge/core/Record.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace bridge
{

/// JSON text in and out of the wire records. Failures never escape: the bare failure message goes to the
/// engine's error log and the caller gets no text, or the default record.
class JsonCodec
{
public:
    explicit JsonCodec(engine::Log& log);

    /// Parses text from outside; refuses (by throwing DecodeError) text that is huge or nested too deeply.
    [[nodiscard]] static Json Parse(std::string_view text);
    /// Compact text of a value; throws on text that is not UTF-8.
    [[nodiscard]] static std::string Dump(const Json& json);

    template <IsRecord T>
    [[nodiscard]] std::optional<std::string> EncodeData(const T& data) const
    {
        try
        {
            return Dump(ToJson(data));
        }
        catch (const std::exception& failure)
        {
            return Fail(failure);
        }
    }

    /// Absent text gives the default without a word; text that does not decode gives it with the message.
    template <IsRecord T>
    [[nodiscard]] T DecodeData(const std::optional<std::string>& encoded) const
    {
        T record{};
        if (!encoded)
            return record;
        try
        {
            FromJson(Parse(*encoded), record);
            return record;
        }
        catch (const std::exception& failure)
        {
            Fail(failure);
            return T{};
        }
    }

    /// The generic value of an empty reply: empty text is absent without a word.
    [[nodiscard]] std::optional<Json> DecodeValue(const std::optional<std::string>& encoded) const;

    [[nodiscard]] std::optional<std::string> EncodeValue(const std::optional<Json>& value) const;

private:
    std::nullopt_t Fail(const std::exception& failure) const;
    static std::string WithoutInput(std::string_view message);

    engine::Log* _log;
};

} // namespace bridge
