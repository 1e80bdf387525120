/*
 * Passes a rating and a feedback flag to the stored callback, which is used up by the first
 * answer.
 */
#include "bridge/services/ShowCustomPopupEventCompletion.h"

#include "bridge/core/MathExtensions.h"

#include <algorithm>
#include <string>
#include <utility>

namespace bridge
{

ShowCustomPopupEventCompletion::ShowCustomPopupEventCompletion(Answer completion, const Logger& logger)
    : _completion(std::move(completion)), _logger(&logger)
{
}

void ShowCustomPopupEventCompletion::SetResult(std::optional<std::int32_t> rating, bool leaveFeedback)
{
    if (!_completion)
        return;
    std::optional<std::int32_t> clamped;
    if (rating)
    {
        // A rating of 7 is sent as 5 and logged as 7; an absent rating stays absent.
        clamped = MathExtensions::Clamp(*rating, 1, 5);
        if (*clamped != *rating)
            _logger->Error("RateUs CustomPopup resulting rating is invalid: " + std::to_string(*rating));
    }
    // The member is emptied before the callback runs, so a SetResult made from inside it returns
    // early.
    std::exchange(_completion, nullptr)(clamped, leaveFeedback);
}

void ShowCustomPopupEventCompletion::SetResultSkipped()
{
    SetResult(std::nullopt, false);
}

} // namespace bridge
