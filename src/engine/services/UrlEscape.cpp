/*
 * Escapes a query text byte by byte, so a UTF-8 character of several bytes comes out as several
 * escapes.
 */
#include "engine/services/UrlEscape.h"

namespace engine
{

namespace
{

bool KeptAsIs(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string EscapeUrlQuery(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up still index `digits` within 0 to 15: 0xE9 becomes
    // "%E9".
    for (const unsigned char c : text)
    {
        if (KeptAsIs(c))
            escaped += static_cast<char>(c);
        else if (c == ' ')
            escaped += '+';
        else
            escaped.append({'%', digits[c >> 4], digits[c & 15]});
    }
    return escaped;
}

} // namespace engine
