#pragma once

#include <string>
#include <string_view>

namespace platform::desktop
{

/// Opens web pages in the player's browser for the plug-in's stand-in (web views, the help centre).
class BrowserOpener
{
public:
    /// An address the browser may be given: http, https or a local file, with no blank or control byte
    /// and nothing that a program could read as an option.
    [[nodiscard]] static bool IsOpenable(std::string_view url);

    /// Hands the address to the desktop's opener as one argument, without a shell, and returns at once.
    /// False when the address is refused or the opener cannot start.
    bool Open(const std::string& url) const;
};

} // namespace platform::desktop
