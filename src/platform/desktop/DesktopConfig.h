#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform::desktop
{

/// What `config.json` tells the desktop's stand-in for the publisher's plug-in. Every key may be absent.
struct DesktopConfig
{
    std::optional<std::string> baseDomain;
    std::map<std::string, std::string> commonHeaders;
    std::optional<std::filesystem::path> caFile;
    nlohmann::ordered_json remoteConfig = nlohmann::ordered_json::object();
    std::string interstitial = "none"; // or "shown"
    std::string rewarded = "granted";  // or "unrewarded", "none"
    int bannerHeight = 0;              // pixels kept free at the bottom
    bool rateUs = false;
    bool consentRequired = false;
    std::optional<std::string> helpCenterUrl;
    std::optional<std::string> eulaUrl;
    std::optional<std::string> privacyUrl;

    /// The configuration in `file`, the defaults when it does not exist, or one line saying what is wrong.
    static std::variant<DesktopConfig, std::string> Load(const std::filesystem::path& file);
    static std::variant<DesktopConfig, std::string> Parse(const std::string& text, const std::string& fileName);
};

} // namespace platform::desktop
