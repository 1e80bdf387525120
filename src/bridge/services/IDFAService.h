#pragma once

#include "bridge/api/InterOpIDFA.h"
#include "bridge/core/Logger.h"
#include "bridge/services/BaseService.h"

namespace bridge
{

/// Hands the plug-in's request for the consent screens to the game, or answers it at once when the
/// game does not listen.
class IDFAService final : public BaseService<InterOpIDFA>
{
public:
    IDFAService(InterOpIDFA& interOp, const Logger& logger);

    engine::Event<const ShowConsistentPopupEventArgs&> OnShowConsistentPopup;

private:
    void Subscribe(const Logger& logger);

    engine::Subscription _subscription;
};

} // namespace bridge
