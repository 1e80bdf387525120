#include "shell/gift/GiftManager.h"

#include "foundation/notifications/ICompletedDeals.h"
#include "shell/gift/GiftPanel.h"
#include "shell/gift/IGiftBoosters.h"

namespace shell
{

GiftManager::GiftManager(Needs needs)
    : _needs(std::move(needs)), _giftClaimed(_needs.preferences, "gift_claimed", false)
{
}

void GiftManager::Initialize(const std::optional<std::string>& configText)
{
    if (auto parsed = configText ? GiftConfig::Parse(*configText) : std::nullopt)
        _config = std::move(*parsed);
}

/// A gift that stops here also keeps the win window's panel hidden: shown, it would fill to a reward that
/// is not granted.
void GiftManager::CheckForGift()
{
    if (_giftClaimed.Value() || !_needs.giftEnabled())
        return _needs.winScreen.setShowGiftPanel(false);
    const int completed = _needs.statistics.DealsCompleted();
    if (auto* panel = _needs.winScreen.panel())
        panel->SetGiftProgress(completed);
    _needs.winScreen.setShowGiftPanel(true);
    if (completed >= REQUIRED_LEVELS_COUNT)
        ClaimGift();
}

void GiftManager::ClaimGift()
{
    for (const auto& gift : _config.data.gifts)
        if (gift.giftType == GiftType::Hint)
            _needs.boosters.AddBoostersQuietly(game::BoosterType::Hint, gift.amount);
    _giftClaimed.Set(true);
}

} // namespace shell
