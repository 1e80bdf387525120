/*
 * Forwards the rating-prompt calls to the interop object and declares the event through which the
 * game is asked for its own popup.
 */
#pragma once

#include "bridge/api/InterOpRateUs.h"
#include "bridge/core/Awaited.h"
#include "bridge/services/BaseService.h"
#include "bridge/services/ShowCustomPopupEventCompletion.h"

#include <memory>

namespace bridge
{

/// The store-rating prompt, and the plug-in's request for the game's own rating screen.
class RateUsService final : public BaseService<InterOpRateUs>
{
public:
    struct ShowCustomPopupEventArgs
    {
        // Shared, so a handler can copy it out of the arguments and answer after Raise has
        // returned.
        std::shared_ptr<ShowCustomPopupEventCompletion> Completion;
    };

    RateUsService(InterOpRateUs& interOp, const Logger& logger);

    void TriggerSpot(const Text& spot, std::function<void(bool wasShown)> callback)
    {
        InterOp->TriggerSpot(spot, std::move(callback));
    }
    void CanShowPopup(const Text& spot, std::function<void(bool)> callback)
    {
        InterOp->CanShowPopup(spot, std::move(callback));
    }
    engine::Task<bool> CanShowPopupAsync(const Text& spot)
    {
        return Awaited<bool>([&](auto done) { CanShowPopup(spot, std::move(done)); });
    }

    engine::Event<const ShowCustomPopupEventArgs&> OnShowCustomPopup;

private:
    void Subscribe();

    // Not owned; the completions given to handlers keep the same pointer, so the logger must
    // outlive them too.
    const Logger* _logger;
    engine::Subscription _subscription;
};

} // namespace bridge
