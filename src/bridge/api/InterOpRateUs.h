#pragma once

#include "bridge/core/InterOpApi.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace bridge
{

struct ShowCustomPopupEventArgs
{
    /// Answers the plug-in with the rating and whether the player wants to leave feedback.
    std::function<void(std::optional<std::int32_t> rating, std::optional<bool> leaveFeedback)> Completion;
};

/// The store-rating prompt, and the plug-in's request to show the game's own rating screen.
class InterOpRateUs final : public InterOpApi
{
public:
    explicit InterOpRateUs(InterOpCore& interOp);

    void CanShowPopup(const Text& spot, std::function<void(bool canShowPopup)> callback);
    void TriggerSpot(const Text& spot, std::function<void(bool wasShown)> callback);

    engine::Event<const ShowCustomPopupEventArgs&> OnShowCustomPopup;

private:
    void RegisterShowCustomPopupHandler();
};

} // namespace bridge
