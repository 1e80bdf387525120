#pragma once

#include "backend/requests/AppResources.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/controller/IActiveCustomization.h"
#include "game/controller/ICardPictures.h"
#include "game/end/IWinAnimations.h"
#include "shell/customization/ContentAssetService.h"
#include "shell/customization/ContentType.h"
#include "shell/customization/CustomizationContent.h"
#include "shell/customization/CustomizationContentGroupController.h"
#include "shell/customization/CustomizationPageController.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine
{
class ContentAssets;
class IFiles;
class Log;
class Pictures;
class Tasks;
} // namespace engine

namespace foundation
{
class AudioProvider;
class INoAdsView;
class IRewardedAds;
class LoadingBinary;
class SharedRandom;
} // namespace foundation

namespace game
{
class IInputLock;
}

namespace shell
{

class CustomizationPagesTabBar;

/// The remote settings that choose the defaults, read once as the groups are made.
struct CustomizationRemote
{
    std::string backgroundType = "Default"; // which background config to offer
    std::string cardBackType = "Default";   // the card back chosen before the player chooses one
};

/// The player's looks: the four groups with their stored flags and selections, the content of every selected
/// item, and the unlock by rewarded video. The table reads the active faces, back, background and win
/// animations here and follows `OnItemApplied`.
class CustomizationManager final : public game::ICardPictures,
                                   public game::IActiveCustomization,
                                   public game::IWinAnimations
{
public:
    struct Needs
    {
        engine::Tasks& tasks;
        engine::Log& log;
        engine::Pictures& pictures;
        engine::ContentAssets& content;
        foundation::LoadingBinary& files;
        const engine::IFiles& resourceFiles;
        std::filesystem::path resourcesFolder;
        foundation::SharedRandom& random;
        game::IInputLock& input;
        std::function<CustomizationRemote()> remote;
    };

    /// What the unlock needs; each may come later than the manager, and a missing one is skipped.
    struct Connections
    {
        foundation::IRewardedAds* rewarded = nullptr; // none: no video, so nothing unlocks
        foundation::INoAdsView* noAdsView = nullptr;
        foundation::AudioProvider* audio = nullptr;
    };

    static constexpr const char* RewardedPlacement = "customize";

    explicit CustomizationManager(Needs needs);
    ~CustomizationManager() override;
    CustomizationManager(const CustomizationManager&) = delete;
    CustomizationManager& operator=(const CustomizationManager&) = delete;

    Connections connections;

    engine::Task<> InitializeAsync();
    /// Hands the pages their views and ties the tabs to them; once, by the customization window.
    engine::Task<> InitializeViewsAsync(std::vector<ICustomizationPageView*> pageViews,
                                        CustomizationPagesTabBar& pagesTabBar);

    [[nodiscard]] CustomizationItem* GetActiveCardFace() const { return FirstSelected(ContentType::CardFaces); }
    [[nodiscard]] CustomizationItem* GetActiveCardBack() const { return FirstSelected(ContentType::CardBack); }
    [[nodiscard]] CustomizationItem* GetActiveBackground() const { return FirstSelected(ContentType::Background); }
    /// One of the selected win animations that has its content, drawn anew each time; none when none has.
    [[nodiscard]] CustomizationItem* RandomActiveCardsWinAnimationItem() const;

    [[nodiscard]] const CardFacesCustomizationContent* GetActiveCardFacesContent() const;
    [[nodiscard]] const CardBackCustomizationContent* GetActiveCardBackContent() const;
    [[nodiscard]] const BackgroundCustomizationContent* GetActiveBackgroundContent() const;

    /// The pictures of every item's tile in the customization window.
    [[nodiscard]] std::vector<std::string> PreviewPictures() const;

    [[nodiscard]] CustomizationPageController* Page(ContentType type) const;
    [[nodiscard]] const CustomizationContentGroupController* Group(ContentType type) const;

    /// An item was chosen on a page; the table follows it.
    engine::Event<CustomizationItem&> OnItemApplied;
    /// An item was unlocked by a rewarded video.
    engine::Event<CustomizationItem&> OnItemAcquired;

    // The table's view of the choice.
    [[nodiscard]] std::shared_ptr<const engine::Sprite> Face(std::string_view shortSpriteName) const override;
    [[nodiscard]] std::shared_ptr<const engine::Sprite> Back() const override;
    [[nodiscard]] engine::Event<Side>& OnChanged() override { return _picturesChanged; }
    [[nodiscard]] std::string CardFaceKey() const override { return KeyOf(GetActiveCardFace()); }
    [[nodiscard]] std::string CardBackKey() const override { return KeyOf(GetActiveCardBack()); }
    [[nodiscard]] std::string BackgroundKey() const override { return KeyOf(GetActiveBackground()); }
    [[nodiscard]] game::WinAnimationChoice GetRandomActiveCardsWinAnimation() override;

    /// The tap on an item's tile: unlock it if need be, load its content, then select it.
    engine::Task<> OnItemClicked(CustomizationItemController& itemController, CustomizationContentLoader& contentLoader,
                                 CustomizationPageController& pageController);

private:
    engine::Task<bool> AcquireItemAsync(CustomizationItem& item);
    engine::Task<> SettleSelection(CustomizationPageController& page);
    void OnItemSelected(CustomizationItemController& itemController);
    [[nodiscard]] CustomizationItem* FirstSelected(ContentType type) const;
    [[nodiscard]] static std::string KeyOf(const CustomizationItem* item) { return item ? item->info.key : ""; }
    template <typename Content>
    [[nodiscard]] const Content* ContentOf(const CustomizationItem* item) const
    {
        return item ? dynamic_cast<const Content*>(item->content.get()) : nullptr;
    }

    Needs _needs;
    backend::AppResources _resources;
    ContentAssetService _assets;
    std::vector<std::unique_ptr<CustomizationContentGroupController>> _contentGroupControllers;
    std::map<ContentType, std::unique_ptr<CustomizationPageController>> _pageControllers;
    std::vector<engine::Subscription> _subscriptions;
    engine::Event<Side> _picturesChanged;
    bool _viewsAttached = false;
};

} // namespace shell
