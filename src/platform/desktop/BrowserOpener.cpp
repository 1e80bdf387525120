/*
 * Checks an address and starts xdg-open on it as a child process, without waiting for the page to
 * open.
 */
#include "platform/desktop/BrowserOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <thread>

extern char** environ; // NOLINT: the process environment, handed to the opener unchanged

namespace platform::desktop
{

bool BrowserOpener::IsOpenable(std::string_view url)
{
    const bool knownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file:///");
    // Taking each byte as unsigned keeps those from 0x80 up, as in UTF-8 text, from counting as
    // negative and being refused as control bytes.
    const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return knownScheme && plain && url.size() < 4096;
}

bool BrowserOpener::Open(const std::string& url) const
{
    if (!IsOpenable(url))
        return false;
    // The argument array needs writable char pointers, hence the local copies; they have to last
    // only until posix_spawnp returns.
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach(); // reaps the opener when it is done
    return true;
}

} // namespace platform::desktop
