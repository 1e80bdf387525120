/*
 * Turns advert calls into named plug-in requests, in three forms. Ask is for calls with an answer:
 * it takes the reply's record type and the members to hand to the callback. The banner commands
 * expect an empty reply and pass no callback, and the log reports go one way.
 */
#include "bridge/api/InterOpAds.h"

#include "bridge/api/IncomingRecords.h"
#include "bridge/api/OutgoingRecords.h"

namespace bridge
{

void InterOpAds::GetBannerHeight(std::function<void(float)> callback)
{
    Ask<GetBannerHeightDataIn>("Ads.GetBannerHeight", std::nullopt, std::move(callback),
                               &GetBannerHeightDataIn::bannerHeight);
}

void InterOpAds::HideBanner()
{
    // With nullptr for the callback, the caller is not told when the banner has gone.
    InterOp->CallNativeEmptyReply("Ads.HideBanner", std::nullopt, nullptr);
}

void InterOpAds::ShowBanner()
{
    InterOp->CallNativeEmptyReply("Ads.ShowBanner", std::nullopt, nullptr);
}

void InterOpAds::ShowInterstitial(const Text& position, std::function<void(bool)> callback)
{
    Ask<ShowInterstitialDataIn>("Ads.ShowInterstitial", Encode(ShowInterstitialDataOut{position}), std::move(callback),
                                &ShowInterstitialDataIn::wasShown);
}

void InterOpAds::ShowRewarded(const Text& reward, std::function<void(bool, bool)> callback)
{
    // The members are listed in the order of the callback's parameters. Both are bool, so swapping
    // them would still compile and would report a shown advert as an earned reward.
    Ask<ShowRewardedDataIn>("Ads.ShowRewarded", Encode(ShowRewardedDataOut{reward}), std::move(callback),
                            &ShowRewardedDataIn::wasShown, &ShowRewardedDataIn::shouldReward);
}

void InterOpAds::GetInterstitialState(const Text& position, std::function<void(bool, Text)> callback)
{
    Ask<GetInterstitialStateDataIn>("Ads.GetInterstitialState", Encode(GetInterstitialStateDataOut{position}),
                                    std::move(callback), &GetInterstitialStateDataIn::canBeShown,
                                    &GetInterstitialStateDataIn::failReason);
}

void InterOpAds::LogInterstitialFail(const Text& position, const Text& reason)
{
    InterOp->CallNativeOneWay("Ads.LogInterstitialFail", Encode(LogInterstitialFailDataOut{position, reason}));
}

void InterOpAds::LogInterstitialClientSkipped(const Text& position, const Text& clientReason)
{
    // Both fields are Text and filled by position, so the placement must stay ahead of the reason.
    InterOp->CallNativeOneWay("Ads.LogInterstitialClientSkipped",
                              Encode(LogInterstitialClientSkippedDataOut{position, clientReason}));
}

} // namespace bridge
