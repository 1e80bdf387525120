#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

class IFiles;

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

    /// Hands what changed since the last call to `files` to be written. The engine calls it after every frame
    /// with its own files, which write behind the frame, and waits for those writes when the game goes to the
    /// background or quits: a change reaches the disk without costing a frame, and before the app may be killed.
    virtual void Flush(IFiles& files) = 0;
};

} // namespace engine
