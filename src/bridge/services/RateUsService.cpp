/*
 * Turns the interop's popup request into this service's own event, wrapping the bare callback in a
 * shared completion object; with no subscriber it answers at once with no rating and no feedback.
 */
#include "bridge/services/RateUsService.h"

namespace bridge
{

RateUsService::RateUsService(InterOpRateUs& interOp, const Logger& logger) : BaseService(interOp), _logger(&logger)
{
    Subscribe();
}

void RateUsService::Subscribe()
{
    _subscription = InterOp->OnShowCustomPopup.Subscribe([this](const bridge::ShowCustomPopupEventArgs& args) {
        if (!OnShowCustomPopup.HasSubscribers())
        {
            _logger->Error("no handler attached to OnShowCustomPopup event");
            return args.Completion(std::nullopt, false);
        }
        OnShowCustomPopup.Raise({std::make_shared<ShowCustomPopupEventCompletion>(args.Completion, *_logger)});
    });
}

} // namespace bridge
