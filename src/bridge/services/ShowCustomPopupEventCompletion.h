#pragma once

#include "bridge/core/Logger.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace bridge
{

/// The one answer to the plug-in's request for the game's rating screen.
class ShowCustomPopupEventCompletion
{
public:
    using Answer = std::function<void(std::optional<std::int32_t> rating, std::optional<bool> leaveFeedback)>;

    ShowCustomPopupEventCompletion(Answer completion, const Logger& logger);

    /// Answers once with the rating clamped to 1..5; later calls do nothing.
    void SetResult(std::optional<std::int32_t> rating, bool leaveFeedback);
    void SetResultSkipped();

private:
    Answer _completion;
    const Logger* _logger;
};

} // namespace bridge
