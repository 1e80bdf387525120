/*
 * Declares an availability query answered through its callback and a show request that returns no
 * result.
 */
#pragma once

#include "bridge/core/InterOpApi.h"

namespace bridge
{

/// The help centre.
class InterOpSupport final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void IsHelpCenterAvailable(std::function<void(bool isHelpCenterAvailable)> callback);
    void ShowHelpCenter();
};

} // namespace bridge
