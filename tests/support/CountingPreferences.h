/*
 * Keeps integers and strings in one map and counts the calls that set them. A setter replaces
 * whatever the key held, even a value of the other type, and a getter gives a value only when the
 * stored type matches.
 */
#pragma once

#include "engine/services/IPreferences.h"

#include <map>
#include <string>
#include <variant>

namespace support
{

/// The preference store in memory, counting its writes.
class CountingPreferences : public engine::IPreferences
{
public:
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _values.contains(std::string(key)); }
    [[nodiscard]] std::optional<int> GetInt(std::string_view key) const override
    {
        const auto found = _values.find(std::string(key));
        // The type test comes first because std::get throws on the wrong alternative. Nothing is
        // converted: after SetString("n", "5"), GetInt("n") is empty.
        if (found == _values.end() || !std::holds_alternative<int>(found->second))
            return std::nullopt;
        return std::get<int>(found->second);
    }
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const override
    {
        const auto found = _values.find(std::string(key));
        if (found == _values.end() || !std::holds_alternative<std::string>(found->second))
            return std::nullopt;
        return std::get<std::string>(found->second);
    }
    void SetInt(std::string_view key, int value) override
    {
        _values[std::string(key)] = value;
        // Counts calls, not changes: setting the same value twice adds 2.
        ++writes;
    }
    void SetString(std::string_view key, std::string_view value) override
    {
        _values[std::string(key)] = std::string(value);
        ++writes;
    }
    void Flush(engine::IFiles& /*files*/) override {}

    int writes = 0;

private:
    std::map<std::string, std::variant<int, std::string>> _values;
};

} // namespace support
