/*
 * Passes consent calls to the native interface; revising consent reports nothing back, while the
 * question whether consent is required is answered by callback or by task.
 */
#pragma once

#include "bridge/api/InterOpGDPR.h"
#include "bridge/core/Awaited.h"
#include "bridge/services/BaseService.h"

namespace bridge
{

class GDPRService final : public BaseService<InterOpGDPR>
{
public:
    using BaseService::BaseService;

    void ReviseConsent() { InterOp->ReviseConsent(); }
    void IsConsentRequired(std::function<void(bool)> callback) { InterOp->IsConsentRequired(std::move(callback)); }
    engine::Task<bool> IsConsentRequiredAsync()
    {
        return Awaited<bool>([this](auto done) { IsConsentRequired(std::move(done)); });
    }
};

} // namespace bridge
