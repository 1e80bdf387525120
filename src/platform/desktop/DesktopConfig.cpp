/*
 * Reads settings from a JSON file into a DesktopConfig, or answers with a message that says what
 * is wrong. Load fetches the text, and Parse looks each key up in one table, whose readers check
 * the value, store it and return an empty string or the complaint. The first fault ends the
 * parsing and only its message is returned, so no half-filled configuration gets out. Keys left
 * out keep their defaults.
 */
#include "platform/desktop/DesktopConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace platform::desktop
{

namespace
{

using Json = nlohmann::ordered_json;

/// Reads one key into the configuration; an empty answer means it was fine.
using KeyReader = std::function<std::string(const Json&, DesktopConfig&)>;

// Supplies the end of the sentence that Parse begins: a number under rateUs gives 'key "rateUs"
// must be true or false'.
std::string Expect(bool fine, const char* what)
{
    return fine ? std::string() : std::string("must be ") + what;
}

KeyReader Text(std::optional<std::string> DesktopConfig::*field)
{
    return [field](const Json& value, DesktopConfig& config) {
        if (value.is_string())
            config.*field = value.get<std::string>();
        return Expect(value.is_string(), "a string");
    };
}

KeyReader Flag(bool DesktopConfig::*field)
{
    return [field](const Json& value, DesktopConfig& config) {
        if (value.is_boolean())
            config.*field = value.get<bool>();
        return Expect(value.is_boolean(), "true or false");
    };
}

KeyReader Choice(std::string DesktopConfig::*field, std::vector<std::string> choices)
{
    return [field, choices](const Json& value, DesktopConfig& config) {
        // The type test comes first, because get<std::string> throws on a value that is not a
        // string.
        const bool fine = value.is_string() && std::ranges::find(choices, value.get<std::string>()) != choices.end();
        if (fine)
            config.*field = value.get<std::string>();
        return fine ? std::string() : fmt::format("must be one of \"{}\"", fmt::join(choices, "\", \""));
    };
}

std::string ReadHeaders(const Json& value, DesktopConfig& config)
{
    // All values are checked before the first is stored. An empty object is accepted and adds
    // nothing.
    const bool fine = value.is_object() && std::ranges::all_of(value, [](const Json& v) { return v.is_string(); });
    if (fine)
        for (const auto& [name, text] : value.items())
            config.commonHeaders[name] = text.get<std::string>();
    return Expect(fine, "an object of strings");
}

std::string ReadCaFile(const Json& value, DesktopConfig& config)
{
    if (value.is_string())
        config.caFile = value.get<std::string>();
    return Expect(value.is_string(), "a string");
}

std::string ReadRemoteConfig(const Json& value, DesktopConfig& config)
{
    if (value.is_object())
        config.remoteConfig = value;
    return Expect(value.is_object(), "an object");
}

std::string ReadBannerHeight(const Json& value, DesktopConfig& config)
{
    // The range is tested as long long, before the narrowing to int: 100000 is stored, while
    // 100001, -1 and 50.0 are refused.
    const bool fine = value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 100000;
    if (fine)
        config.bannerHeight = value.get<int>();
    return Expect(fine, "a whole number of pixels, 0 or more");
}

// Parse refuses a key that has no entry here, so a new setting needs one. The table is built once,
// on the first call.
const std::map<std::string, KeyReader>& Readers()
{
    static const std::map<std::string, KeyReader> readers{
        {"baseDomain", Text(&DesktopConfig::baseDomain)},
        {"commonHeaders", ReadHeaders},
        {"caFile", ReadCaFile},
        {"remoteConfig", ReadRemoteConfig},
        {"interstitial", Choice(&DesktopConfig::interstitial, {"none", "shown"})},
        {"rewarded", Choice(&DesktopConfig::rewarded, {"granted", "unrewarded", "none"})},
        {"bannerHeight", ReadBannerHeight},
        {"rateUs", Flag(&DesktopConfig::rateUs)},
        {"consentRequired", Flag(&DesktopConfig::consentRequired)},
        {"helpCenterUrl", Text(&DesktopConfig::helpCenterUrl)},
        {"eulaUrl", Text(&DesktopConfig::eulaUrl)},
        {"privacyUrl", Text(&DesktopConfig::privacyUrl)},
    };
    return readers;
}

} // namespace

std::variant<DesktopConfig, std::string> DesktopConfig::Parse(const std::string& text, const std::string& fileName)
{
    // The last argument turns exceptions off: malformed text yields a discarded value, which is no
    // object and gets the same message as a top-level array.
    const auto document = Json::parse(text, nullptr, false);
    if (!document.is_object())
        return fmt::format("{}: not a JSON object", fileName);
    DesktopConfig config;
    for (const auto& [key, value] : document.items())
    {
        const auto reader = Readers().find(key);
        if (reader == Readers().end())
            return fmt::format("{}: unknown key \"{}\"", fileName, key);
        if (auto error = reader->second(value, config); !error.empty())
            return fmt::format("{}: key \"{}\" {}", fileName, key, error);
    }
    return config;
}

std::variant<DesktopConfig, std::string> DesktopConfig::Load(const std::filesystem::path& file)
{
    std::error_code error;
    // A missing file is no error and means the defaults.
    if (!std::filesystem::exists(file, error))
        return DesktopConfig{};
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    // Catches a file that could not be opened. An empty file passes, since an insertion of nothing
    // marks only the string stream, and Parse then refuses it.
    if (!stream)
        return fmt::format("{}: cannot be read", file.string());
    return Parse(text.str(), file.string());
}

} // namespace platform::desktop
