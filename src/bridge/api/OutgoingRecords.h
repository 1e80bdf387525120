/*
 * Defines plain aggregates that describe their own encoding: Fields() pairs each key text with a
 * pointer to the member that holds its value. The API classes fill them with positional braces and
 * pass them to Encode or to an answer callback. Member order therefore matters to those callers,
 * and the key texts are the names the plug-in sees, so renaming a member need not change its key
 * but changing a key alters the message.
 */
#pragma once

// The records the game sends to the native plug-in: payloads, then the answers to its requests.

#include "bridge/core/Record.h"

#include <cstdint>
#include <optional>

namespace bridge
{

struct ShowInterstitialDataOut
{
    Text position;
    // Fields() is static and constexpr, so the layout can be read without an instance.
    static constexpr auto Fields() { return std::tuple{Field("position", &ShowInterstitialDataOut::position)}; }
};

struct ShowRewardedDataOut
{
    Text reward;
    static constexpr auto Fields() { return std::tuple{Field("reward", &ShowRewardedDataOut::reward)}; }
};

struct GetInterstitialStateDataOut
{
    Text position;
    static constexpr auto Fields() { return std::tuple{Field("position", &GetInterstitialStateDataOut::position)}; }
};

struct LogInterstitialFailDataOut
{
    // Both members are Text, so swapping them in a positional initializer would still compile and
    // send each value under the other's key.
    Text position;
    Text reason;
    static constexpr auto Fields()
    {
        return std::tuple{Field("position", &LogInterstitialFailDataOut::position),
                          Field("reason", &LogInterstitialFailDataOut::reason)};
    }
};

struct LogInterstitialClientSkippedDataOut
{
    Text position;
    Text clientReason;
    static constexpr auto Fields()
    {
        return std::tuple{Field("position", &LogInterstitialClientSkippedDataOut::position),
                          Field("clientReason", &LogInterstitialClientSkippedDataOut::clientReason)};
    }
};

// The caller's map travels under the key "params", although the API methods call the argument
// parameters.
struct PopupOpenedDataOut
{
    Text popup;
    // Absent means that the caller gave no parameters, which differs from an empty map.
    std::optional<AnyMap> params;
    std::uint32_t defaultParametersBitMask = 0;
    static constexpr auto Fields()
    {
        return std::tuple{Field("popup", &PopupOpenedDataOut::popup), Field("params", &PopupOpenedDataOut::params),
                          Field("defaultParametersBitMask", &PopupOpenedDataOut::defaultParametersBitMask)};
    }
};

struct ScreenOpenedDataOut
{
    Text screen;
    std::optional<AnyMap> params;
    std::uint32_t defaultParametersBitMask = 0;
    static constexpr auto Fields()
    {
        return std::tuple{Field("screen", &ScreenOpenedDataOut::screen), Field("params", &ScreenOpenedDataOut::params),
                          Field("defaultParametersBitMask", &ScreenOpenedDataOut::defaultParametersBitMask)};
    }
};

// A member added here needs its own entry in Fields(), or its value is not described to the
// encoder; added anywhere but last, it also shifts the positional braces in
// InterOpAnalytics::SendEvent.
struct SendEventDataOut
{
    Text name;
    std::optional<AnyMap> params;
    std::uint32_t defaultParametersBitMask = 0;
    static constexpr auto Fields()
    {
        return std::tuple{Field("name", &SendEventDataOut::name), Field("params", &SendEventDataOut::params),
                          Field("defaultParametersBitMask", &SendEventDataOut::defaultParametersBitMask)};
    }
};

struct UpdateUserPropertiesDataOut
{
    std::optional<AnyMap> userProperties;
    static constexpr auto Fields()
    {
        return std::tuple{Field("userProperties", &UpdateUserPropertiesDataOut::userProperties)};
    }
};

struct OpenWebViewDataOut
{
    Text url;
    static constexpr auto Fields() { return std::tuple{Field("url", &OpenWebViewDataOut::url)}; }
};

struct ReportPauseDataOut
{
    double gameTime = 0; // seconds
    static constexpr auto Fields() { return std::tuple{Field("gameTime", &ReportPauseDataOut::gameTime)}; }
};

// For example, ReportComplete(90.5, true) fills gameTime with 90.5 and hasWon with true.
struct ReportCompleteDataOut
{
    double gameTime = 0; // seconds
    bool hasWon = false;
    static constexpr auto Fields()
    {
        return std::tuple{Field("gameTime", &ReportCompleteDataOut::gameTime),
                          Field("hasWon", &ReportCompleteDataOut::hasWon)};
    }
};

struct CanShowPopupDataOut
{
    Text spot;
    static constexpr auto Fields() { return std::tuple{Field("spot", &CanShowPopupDataOut::spot)}; }
};

// Has the same shape as CanShowPopupDataOut; the operation name sent beside it tells the two
// requests apart.
struct TriggerSpotDataOut
{
    Text spot;
    static constexpr auto Fields() { return std::tuple{Field("spot", &TriggerSpotDataOut::spot)}; }
};

struct RequestAuthorizationDataOut
{
    // Defaults to false, so a record left unfilled denies rather than grants.
    bool granted = false;
    static constexpr auto Fields() { return std::tuple{Field("granted", &RequestAuthorizationDataOut::granted)}; }
};

struct ShowCustomPopupDataOut
{
    // Neither value has a default number or flag, so the answer can say that the player gave none.
    std::optional<std::int32_t> rating;
    std::optional<bool> leaveFeedback;
    static constexpr auto Fields()
    {
        return std::tuple{Field("rating", &ShowCustomPopupDataOut::rating),
                          Field("leaveFeedback", &ShowCustomPopupDataOut::leaveFeedback)};
    }
};

} // namespace bridge
