/*
 * Reads a daily's date through the engine's parser and turns a failed parse into an empty
 * optional.
 */
#include "game/model/Daily.h"

#include "engine/core/DateTime.h"

namespace game
{

std::optional<std::chrono::year_month_day> Daily::ParseDate(std::string_view text)
{
    const auto parsed = engine::DateTime::Parse(text, "yyyy-MM-dd");
    if (!parsed)
        return std::nullopt;
    return parsed->Date();
}

} // namespace game
