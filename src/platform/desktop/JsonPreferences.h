#pragma once

#include "engine/core/Log.h"
#include "engine/services/IFiles.h"
#include "engine/services/IPreferences.h"

#include <nlohmann/json.hpp>

namespace platform::desktop
{

/// Preferences kept as one JSON object in the data folder: integers as numbers, texts as strings. A file
/// that cannot be read as such is moved aside, never overwritten, and the game starts with defaults.
class JsonPreferences final : public engine::IPreferences
{
public:
    static constexpr const char* FileName = "preferences.json";

    /// Reads the file from `files`; what changes is written through the files that `Flush` is given.
    JsonPreferences(engine::IFiles& files, engine::Log& log);

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    [[nodiscard]] std::optional<int> GetInt(std::string_view key) const override;
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void Flush(engine::IFiles& files) override;

private:
    void Load();
    void MoveAside();
    [[nodiscard]] const nlohmann::json* Find(std::string_view key) const;

    engine::IFiles& _files;
    engine::Log& _log;
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
};

} // namespace platform::desktop
