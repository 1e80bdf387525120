/*
 * Holds the preferences in memory as one JSON object. The constructor loads and checks the file,
 * the getters and setters work on `_values` alone, and Flush writes the whole object when a setter
 * has marked it dirty.
 */
#include "platform/desktop/JsonPreferences.h"

#include <algorithm>
#include <limits>

namespace platform::desktop
{

namespace
{

// Fractions, booleans, nulls and nested values are refused, and so is an integer such as
// 3000000000 that an `int` cannot hold. GetInt relies on this range when it converts.
bool IsPreference(const nlohmann::json& value)
{
    const bool fitsInt = value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                         value <= std::numeric_limits<int>::max();
    return fitsInt || value.is_string();
}

bool IsPreferenceObject(const nlohmann::json& document)
{
    // A single unsuitable value makes the whole document count as damaged.
    return document.is_object() && std::ranges::all_of(document, IsPreference);
}

} // namespace

JsonPreferences::JsonPreferences(engine::IFiles& files, engine::Log& log) : _files(files), _log(log)
{
    Load();
}

void JsonPreferences::Load()
{
    const auto bytes = _files.Read(FileName);
    // No file is the normal case of a first start, so it is not treated as damage.
    if (!bytes)
        return;
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // takes the same path as a wrong document.
    auto document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (IsPreferenceObject(document))
        _values = std::move(document);
    else
        MoveAside();
}

void JsonPreferences::MoveAside()
{
    const auto from = _files.DataFolder() / FileName;
    auto to = from;
    to += ".damaged";
    std::error_code error;
    std::filesystem::rename(from, to, error);
    _log.Warning("The preferences in {} were damaged; they were moved to {} and the game starts with defaults.",
                 from.string(), to.string());
}

// The pointer leads into `_values`, so use it before anything is set.
const nlohmann::json* JsonPreferences::Find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &*found;
}

bool JsonPreferences::HasKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

std::optional<int> JsonPreferences::GetInt(std::string_view key) const
{
    const auto* value = Find(key);
    // A key holding the other type reads as absent, though HasKey reports it.
    return value && value->is_number_integer() ? std::optional(value->get<int>()) : std::nullopt;
}

std::optional<std::string> JsonPreferences::GetString(std::string_view key) const
{
    const auto* value = Find(key);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

void JsonPreferences::SetInt(std::string_view key, int value)
{
    _values[std::string(key)] = value;
    _dirty = true;
}

void JsonPreferences::SetString(std::string_view key, std::string_view value)
{
    _values[std::string(key)] = value;
    _dirty = true;
}

void JsonPreferences::Flush(engine::IFiles& files)
{
    // Without a change the file is left alone, so calling this often costs nothing.
    if (!_dirty)
        return;
    _dirty = false;
    const auto text = _values.dump(1, '\t');
    files.Write(FileName, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace platform::desktop
