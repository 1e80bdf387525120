/*
 * Checks that escaped text fits into one query parameter: a space becomes a plus, so a real plus
 * needs %2B, and é is escaped per UTF-8 byte.
 */
#include "engine/services/UrlEscape.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

TEST(UrlEscape, KeepsEachEntryOneParameter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2020-01-01", "2020-01-01"},    {"a b&c=d", "a+b%26c%3Dd"},
        {"?/#%+", "%3F%2F%23%25%2B"},    {"é", "%C3%A9"},
        {"line\nbreak", "line%0Abreak"}, {"", ""},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeUrlQuery(text), escaped) << text;
}

} // namespace
} // namespace engine
