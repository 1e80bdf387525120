#pragma once

#include "foundation/prefs/PrefsBool.h"
#include "game/end/IWinServices.h"
#include "shell/gift/GiftConfig.h"

#include <functional>

namespace engine
{
class IPreferences;
}

namespace foundation
{
class ICompletedDeals;
}

namespace shell
{

class GiftPanel;
class IGiftBoosters;

/// The one-time gift of the first three completed deals: after each win it sets the win window's panel to
/// the count, and at the third it grants the configured hints at once, before any animation.
class GiftManager final : public game::IGiftCheck
{
public:
    static constexpr int REQUIRED_LEVELS_COUNT = 3;
    static constexpr const char* WIN_SCREEN_GIFT_RC = "winScreenGift";
    static constexpr const char* GIFT_CONFIG_PATH = "Gift Config";

    /// The win window's part in the gift: its panel and whether it shows.
    struct WinScreen
    {
        std::function<GiftPanel*()> panel;          // the panel, making the window if need be
        std::function<void(bool)> setShowGiftPanel; // the window's flag
    };

    struct Needs
    {
        engine::IPreferences& preferences;
        foundation::ICompletedDeals& statistics;
        IGiftBoosters& boosters;
        std::function<bool()> giftEnabled; // the remote "winScreenGift", true by default
        WinScreen winScreen;
    };

    explicit GiftManager(Needs needs);

    /// `configText`: the resource's text; a missing or damaged one gives no rewards.
    void Initialize(const std::optional<std::string>& configText);
    void CheckForGift() override;
    void ClaimGift();
    [[nodiscard]] const std::vector<GiftRewardInfo>& GetGift() const { return _config.data.gifts; }
    [[nodiscard]] bool Claimed() { return _giftClaimed.Value(); }

private:
    Needs _needs;
    foundation::PrefsBool _giftClaimed;
    GiftConfig _config;
};

} // namespace shell
