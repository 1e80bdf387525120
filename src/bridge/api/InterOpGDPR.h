/*
 * Declares the consent query, answered through its callback, and a revision request that reports
 * nothing back.
 */
#pragma once

#include "bridge/core/InterOpApi.h"

namespace bridge
{

/// Privacy consent.
class InterOpGDPR final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void IsConsentRequired(std::function<void(bool isConsentRequired)> callback);
    void ReviseConsent();
};

} // namespace bridge
