// Arbitrary bytes as the string table: the game's texts file (one JSON object) as the current language and
// as English, and the older comma-separated table. Every key found must be looked up without harm.

#include "engine/resources/Localization.h"
#include "foundation/localization/Localization.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <string>

namespace
{

class NoAnalytics final : public foundation::IAnalyticsEvents
{
public:
    void SendEvent(std::string_view, const std::map<std::string, std::string>&, int) override {}
};

void LookUpTexts(const std::string& text)
{
    support::RecordingLogSink sink;
    engine::Log log{sink};
    const support::TempFolder assets;
    std::filesystem::create_directories(assets / "Texts");
    for (const auto* language : {"en", "fr"})
        std::ofstream(assets / "Texts" / (std::string(language) + ".json"), std::ios::binary) << text;
    engine::Localization texts(log, assets.Path());
    texts.SetLanguage("fr");
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object())
        for (const auto& [key, value] : document.items())
            (void)texts.Get(key);
    (void)texts.Get("not a key");
}

void LookUpOlderTable(const std::string& text)
{
    NoAnalytics analytics;
    foundation::Localization table(text, "English", analytics);
    for (const auto& [language, column] : foundation::Localization::ConvertCSV(text))
        for (const auto& [key, value] : column)
            (void)table.GetString(key, false);
    (void)table.GetString("not a key", true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LookUpTexts(text);
    LookUpOlderTable(text);
    return 0;
}
