/*
 * Turns JSON text into lists of consent screens and drops whatever has the wrong shape instead of
 * failing. Parse walks the outer array, ScreensOf the screens inside each entry, and TextOf reads
 * the single strings; the order of the text is kept.
 */
#include "bridge/nativeviews/IdfaSequenceConfig.h"

#include <nlohmann/json.hpp>

namespace bridge
{

namespace
{

std::string TextOf(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    // A value of another type, such as the number 5, reads as empty just like a missing key.
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::vector<IdfaScreenInfo> ScreensOf(const nlohmann::json& sequence)
{
    std::vector<IdfaScreenInfo> screens;
    const auto list = sequence.find("sequence");
    if (list == sequence.end() || !list->is_array())
        return screens;
    for (const auto& screen : *list)
        if (screen.is_object())
            screens.push_back({TextOf(screen, "title"), TextOf(screen, "description")});
    return screens;
}

} // namespace

IdfaSequenceConfig IdfaSequenceConfig::Parse(std::string_view text)
{
    IdfaSequenceConfig config;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the empty configuration below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("idfaSequences") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array())
        return config;
    for (const auto& sequence : *list)
        if (sequence.is_object())
            config.idfaSequences.push_back({TextOf(sequence, "sequenceType"), ScreensOf(sequence)});
    return config;
}

} // namespace bridge
