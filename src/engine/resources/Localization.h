#pragma once

#include "engine/core/Log.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine
{

/// The texts of the current language by key, from `<assets>/Texts/<language>.json` (one flat JSON object),
/// falling back to English for a key the language lacks.
class Localization
{
public:
    static constexpr std::string_view Fallback = "en";

    Localization(Log& log, std::filesystem::path assets);

    /// Loads a language (and the English table); false when neither file can be read.
    bool SetLanguage(std::string language);
    [[nodiscard]] const std::string& Language() const { return _language; }
    /// The text of a key; a missing key is logged and shown as itself.
    [[nodiscard]] std::string Get(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    [[nodiscard]] bool Read(const std::string& language, Table& into) const;

    Log* _log;
    std::filesystem::path _assets;
    std::string _language;
    Table _texts;
    Table _fallback;
};

} // namespace engine
