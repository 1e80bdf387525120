/*
 * Reads one JSON table of texts per language and answers lookups from the chosen language first,
 * then from the fallback. SetLanguage refills both tables, and a key found in neither is logged
 * and returned as its own text.
 */
#include "engine/resources/Localization.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine
{

Localization::Localization(Log& log, std::filesystem::path assets) : _log(&log), _assets(std::move(assets)) {}

bool Localization::SetLanguage(std::string language)
{
    _language = std::move(language);
    _texts.clear();
    _fallback.clear();
    const bool own = Read(_language, _texts);
    // When the fallback is itself the chosen language, its file is read once and _fallback stays
    // empty.
    const bool english = _language == Fallback ? own : Read(std::string(Fallback), _fallback);
    if (!own)
        _log->Warning("No texts for the language {}; English is shown", _language);
    // False only when neither table could be read, in which case both are empty.
    return own || english;
}

std::string Localization::Get(std::string_view key) const
{
    if (const auto found = _texts.find(key); found != _texts.end())
        return found->second;
    if (const auto found = _fallback.find(key); found != _fallback.end())
        return found->second;
    _log->Error("No text for the key {}", key);
    return std::string(key);
}

bool Localization::Has(std::string_view key) const
{
    return _texts.contains(key) || _fallback.contains(key);
}

bool Localization::Read(const std::string& language, Table& into) const
{
    std::ifstream file(_assets / "Texts" / (language + ".json"));
    // With exceptions turned off, malformed JSON gives a discarded value that the next check
    // catches.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!file.is_open() || json.is_discarded() || !json.is_object())
        return false;
    // Entries that are not strings are skipped, so such a key can still be found in the fallback
    // table.
    for (const auto& [key, value] : json.items())
        if (value.is_string())
            into[key] = value.get<std::string>();
    return true;
}

} // namespace engine
