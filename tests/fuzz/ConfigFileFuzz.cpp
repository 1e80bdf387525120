// Arbitrary bytes as the desktop's config.json: either a configuration or one line saying what is wrong,
// and a configuration's remote variables must be sendable to the game as they are.

#include "platform/desktop/DesktopConfig.h"

#include <cstdint>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = platform::desktop::DesktopConfig::Parse(text, "config.json");
    if (const auto* config = std::get_if<platform::desktop::DesktopConfig>(&parsed))
        (void)config->remoteConfig.dump();
    return 0;
}
