/*
 * Plain structs for data from the plug-in, each with a static Fields() that pairs a wire name with
 * a member pointer, so generic code can handle them without knowing the types. The quoted name
 * belongs to the exchange with the plug-in: renaming a member is a local matter, changing the
 * string is not. Numbers and flags have initial values, so a fresh record never holds an undefined
 * one.
 */
#pragma once

// The records the game receives from the native plug-in: replies, then the inputs of its requests.

#include "bridge/core/Record.h"

#include <optional>

namespace bridge
{

struct GetBannerHeightDataIn
{
    // InterOpAds::GetBannerHeight names this member as the value for its callback; it is 0 until a
    // reply fills it.
    float bannerHeight = 0;
    static constexpr auto Fields() { return std::tuple{Field("bannerHeight", &GetBannerHeightDataIn::bannerHeight)}; }
};

struct ShowInterstitialDataIn
{
    bool wasShown = false;
    static constexpr auto Fields() { return std::tuple{Field("wasShown", &ShowInterstitialDataIn::wasShown)}; }
};

struct ShowRewardedDataIn
{
    // Two separate answers, since an advert can be shown without earning the reward. AdsProvider
    // passes both on.
    bool wasShown = false;
    bool shouldReward = false;
    static constexpr auto Fields()
    {
        return std::tuple{Field("wasShown", &ShowRewardedDataIn::wasShown),
                          Field("shouldReward", &ShowRewardedDataIn::shouldReward)};
    }
};

struct GetInterstitialStateDataIn
{
    bool canBeShown = false;
    // Goes to the callback of GetInterstitialState together with canBeShown, as its second
    // argument.
    Text failReason;
    static constexpr auto Fields()
    {
        return std::tuple{Field("canBeShown", &GetInterstitialStateDataIn::canBeShown),
                          Field("failReason", &GetInterstitialStateDataIn::failReason)};
    }
};

struct GetGDIDDataIn
{
    Text gdid;
    static constexpr auto Fields() { return std::tuple{Field("gdid", &GetGDIDDataIn::gdid)}; }
};

/// The application's build and version, as the plug-in knows them.
struct AppInfo
{
    Text buildNumber;
    Text versionNumber;
    static constexpr auto Fields()
    {
        return std::tuple{Field("buildNumber", &AppInfo::buildNumber), Field("versionNumber", &AppInfo::versionNumber)};
    }
};

struct GetAppInfoDataIn
{
    // Optional, so a reply without the record can be told from one whose record has empty texts.
    // Check it before reading the build or version.
    std::optional<AppInfo> appInfo;
    static constexpr auto Fields() { return std::tuple{Field("appInfo", &GetAppInfoDataIn::appInfo)}; }
};

struct IsConsentRequiredDataIn
{
    // Reads as "not required" until a value arrives, so a record that was never filled looks the
    // same as a real false.
    bool isConsentRequired = false;
    static constexpr auto Fields()
    {
        return std::tuple{Field("isConsentRequired", &IsConsentRequiredDataIn::isConsentRequired)};
    }
};

struct ShowConsistentPopupDataIn
{
    Text popupType;
    static constexpr auto Fields() { return std::tuple{Field("popupType", &ShowConsistentPopupDataIn::popupType)}; }
};

struct GetBaseDomainDataIn
{
    Text baseDomain;
    static constexpr auto Fields() { return std::tuple{Field("baseDomain", &GetBaseDomainDataIn::baseDomain)}; }
};

struct GetCommonHeadersDataIn
{
    // No map and an empty map are different states here; test the optional before going through
    // the headers.
    std::optional<TextMap> commonHeaders;
    static constexpr auto Fields()
    {
        return std::tuple{Field("commonHeaders", &GetCommonHeadersDataIn::commonHeaders)};
    }
};

struct CanShowPopupDataIn
{
    bool canShowPopup = false;
    static constexpr auto Fields() { return std::tuple{Field("canShowPopup", &CanShowPopupDataIn::canShowPopup)}; }
};

struct TriggerSpotDataIn
{
    bool wasShown = false;
    static constexpr auto Fields() { return std::tuple{Field("wasShown", &TriggerSpotDataIn::wasShown)}; }
};

struct UpdateDataIn
{
    // The keys are not fixed by this record: whatever variables arrive sit in one map, and the
    // optional is empty when there is none.
    std::optional<AnyMap> variables;
    static constexpr auto Fields() { return std::tuple{Field("variables", &UpdateDataIn::variables)}; }
};

struct IsHelpCenterAvailableDataIn
{
    bool isHelpCenterAvailable = false;
    static constexpr auto Fields()
    {
        return std::tuple{Field("isHelpCenterAvailable", &IsHelpCenterAvailableDataIn::isHelpCenterAvailable)};
    }
};

/// A record without fields: the input of a request whose data is not read.
struct NoData
{
    // The empty tuple still gives generic code a Fields() to call, so this type fits wherever a
    // record is expected.
    static constexpr auto Fields() { return std::tuple{}; }
};

} // namespace bridge
