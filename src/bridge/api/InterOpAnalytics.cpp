/*
 * Turns each analytics call into an outgoing record, encodes it and sends it one-way under its
 * operation name, so the caller gets no sign of delivery.
 */
#include "bridge/api/InterOpAnalytics.h"

#include "bridge/api/OutgoingRecords.h"

namespace bridge
{

// The braces fill PopupOpenedDataOut by position, so the argument order here must follow the
// member order of the record.
void InterOpAnalytics::PopupOpened(const Text& popup, const std::optional<AnyMap>& parameters, std::uint32_t bitMask)
{
    InterOp->CallNativeOneWay("Analytics.PopupOpened", Encode(PopupOpenedDataOut{popup, parameters, bitMask}));
}

void InterOpAnalytics::ScreenOpened(const Text& screen, const std::optional<AnyMap>& parameters, std::uint32_t bitMask)
{
    InterOp->CallNativeOneWay("Analytics.ScreenOpened", Encode(ScreenOpenedDataOut{screen, parameters, bitMask}));
}

void InterOpAnalytics::SendEvent(const Text& name, const std::optional<AnyMap>& parameters, std::uint32_t bitMask)
{
    // The mask goes out unchanged beside the event's own parameters; nothing is merged on this
    // side.
    InterOp->CallNativeOneWay("Analytics.SendEvent", Encode(SendEventDataOut{name, parameters, bitMask}));
}

void InterOpAnalytics::UpdateUserProperties(const std::optional<AnyMap>& userProperties)
{
    InterOp->CallNativeOneWay("Analytics.UpdateUserProperties", Encode(UpdateUserPropertiesDataOut{userProperties}));
}

} // namespace bridge
