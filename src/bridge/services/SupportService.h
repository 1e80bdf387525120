/*
 * Forwards the help-center calls to the interop object, with the availability check offered both
 * as a callback and as a task.
 */
#pragma once

#include "bridge/api/InterOpSupport.h"
#include "bridge/core/Awaited.h"
#include "bridge/services/BaseService.h"

namespace bridge
{

class SupportService final : public BaseService<InterOpSupport>
{
public:
    using BaseService::BaseService;

    void ShowHelpCenter() { InterOp->ShowHelpCenter(); }
    void IsHelpCenterAvailable(std::function<void(bool)> callback)
    {
        InterOp->IsHelpCenterAvailable(std::move(callback));
    }
    engine::Task<bool> IsHelpCenterAvailableAsync()
    {
        // Goes through the callback version, which gets `done` to deliver the answer.
        return Awaited<bool>([this](auto done) { IsHelpCenterAvailable(std::move(done)); });
    }
};

} // namespace bridge
