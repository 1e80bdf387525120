/*
 * Formats the daily deals as one line for the log; a missing list gives empty text, a missing id
 * or date a blank between the bars.
 */
#include "backend/levelconfig/DailyChallengeResponse.h"

#include <fmt/format.h>

namespace backend
{

std::string DailyChallengeData::ToString() const
{
    std::string text;
    for (const auto& daily : dailies.value_or(std::vector<DailyChallengeDaily>{}))
        text += fmt::format("{}{}|{}|{}", text.empty() ? "" : ", ", daily.date.value_or(""), daily.id.value_or(""),
                            daily.dealId);
    return text;
}

} // namespace backend
