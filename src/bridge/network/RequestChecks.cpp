/*
 * Checks text before it becomes part of a request, using plain ASCII rules that ignore the locale.
 * The host check splits off an optional port and tests every dot-separated label; the header check
 * tests name and value character by character.
 */
#include "bridge/network/RequestChecks.h"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace bridge
{

namespace
{

bool IsAlphaNumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsLabel(std::string_view label)
{
    return !label.empty() && label.size() <= 63 && IsAlphaNumeric(label.front()) && IsAlphaNumeric(label.back()) &&
           std::ranges::all_of(label, [](char c) { return IsAlphaNumeric(c) || c == '-'; });
}

bool IsHost(std::string_view host)
{
    if (host.empty() || host.size() > 253)
        return false;
    // Splitting yields empty labels too, so "a..b" and "a.b." both fail.
    return std::ranges::all_of(host | std::views::split('.'),
                               [](auto label) { return IsLabel(std::string_view(label.begin(), label.end())); });
}

bool IsPort(std::string_view port)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // Parsing must consume all the text, so "80x" fails, as do "0" and "65536". An empty port
    // already fails on the error code, which keeps front() from being reached.
    return error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535 &&
           port.front() != '+';
}

bool IsTokenChar(char c)
{
    return IsAlphaNumeric(c) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

} // namespace

bool IsHostWithOptionalPort(std::string_view baseDomain)
{
    const auto colon = baseDomain.find(':');
    if (colon == std::string_view::npos)
        return IsHost(baseDomain);
    return IsHost(baseDomain.substr(0, colon)) && IsPort(baseDomain.substr(colon + 1));
}

bool IsSafeHeader(std::string_view name, std::string_view value)
{
    return !name.empty() && std::ranges::all_of(name, IsTokenChar) &&
           std::ranges::none_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

} // namespace bridge
