/*
 * Declares fire-and-forget analytics calls: none takes a callback, so a caller cannot wait for one
 * or learn its result.
 */
#pragma once

#include "bridge/core/InterOpApi.h"

#include <cstdint>

namespace bridge
{

/// Analytics events, screens, popups and user properties; all one-way.
class InterOpAnalytics final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void PopupOpened(const Text& popup, const std::optional<AnyMap>& parameters,
                     std::uint32_t defaultParametersBitMask);
    void ScreenOpened(const Text& screen, const std::optional<AnyMap>& parameters,
                      std::uint32_t defaultParametersBitMask);
    // Pass nullopt when the event has no parameters of its own; the bit mask is sent either way.
    void SendEvent(const Text& name, const std::optional<AnyMap>& parameters, std::uint32_t defaultParametersBitMask);
    void UpdateUserProperties(const std::optional<AnyMap>& userProperties);
};

} // namespace bridge
