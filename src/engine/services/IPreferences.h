#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// The key/value store for small settings and counters, kept as one file. Main thread only. A value that
/// was stored as one kind does not read back as the other.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    [[nodiscard]] virtual std::optional<int> GetInt(std::string_view key) const = 0;
    [[nodiscard]] virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    /// Writes what changed since the last call. The engine calls it after every frame and when quitting,
    /// so a change is on disk within one frame.
    virtual void Flush() = 0;
};

} // namespace engine
