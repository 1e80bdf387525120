/*
 * Runs the whole customization, from building the groups to answering what the table should draw.
 * InitializeAsync loads the stored flags, then creates the pages and settles their selections;
 * InitializeViewsAsync later attaches the views to those pages. A click goes through unlocking,
 * loading and selecting in that order, and the selection comes back as OnItemSelected, which tells
 * listeners what changed. The getters read the present selection and return null or an empty
 * choice when there is nothing to use.
 */
#include "shell/customization/CustomizationManager.h"

#include "engine/async/Tasks.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "foundation/ads/INoAdsView.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/collections/SharedRandom.h"
#include "game/controller/IInputLock.h"
#include "shell/customization/CustomizationPagesTabBar.h"
#include "shell/customization/ICustomizationPageView.h"

#include <algorithm>

namespace shell
{

// The later initializers read _needs, not the parameter, which has been moved from; _needs must
// therefore be declared before them.
CustomizationManager::CustomizationManager(Needs needs)
    : _needs(std::move(needs)),
      _resources(_needs.resourceFiles, _needs.resourcesFolder),
      _assets(_needs.content, _needs.pictures, _needs.tasks, _resources)
{
}

CustomizationManager::~CustomizationManager() = default;

engine::Task<> CustomizationManager::InitializeAsync()
{
    const auto remote = _needs.remote ? _needs.remote() : CustomizationRemote{};
    // The struct is local, but the references in it point to things that outlive this call, so the
    // groups may keep those.
    const GroupServices services{_needs.tasks, _needs.log, _needs.files, _resources, _assets};
    // The remote background type picks a whole config, while the remote card back type below only
    // names a default item.
    for (const auto type : AllContentTypes)
        _contentGroupControllers.push_back(CustomizationContentGroupController::Create(
            type, services, type == ContentType::Background ? remote.backgroundType : ""));
    std::vector<engine::Task<>> metadata;
    for (auto& group : _contentGroupControllers)
        metadata.push_back(group->InitializeAsync());
    // Groups load together, though each reads its own items in turn. The pages come after this
    // wait, when the items have their metadata.
    co_await engine::WhenAll(std::move(metadata));
    std::vector<engine::Task<>> loads;
    for (auto& group : _contentGroupControllers)
    {
        const auto type = group->contentType();
        auto defaultKey = type == ContentType::CardBack ? remote.cardBackType : std::string();
        // The map owns the page through a pointer, so the reference stays good while further pages
        // are added and the load runs.
        auto& page = *(_pageControllers[type] = std::make_unique<CustomizationPageController>(
                           *group, _needs.files, _needs.log, std::move(defaultKey)));
        loads.push_back(SettleSelection(page));
    }
    co_await engine::WhenAll(std::move(loads));
}

std::vector<std::string> CustomizationManager::PreviewPictures() const
{
    // Repeated names are kept. The list is empty before InitializeAsync has created the groups.
    std::vector<std::string> names;
    for (const auto& group : _contentGroupControllers)
        for (const auto& item : group->Items())
            if (!item->info.data.previewSprite.empty())
                names.push_back(item->info.data.previewSprite);
    return names;
}

/// Loads the selection; items whose content fails are dropped, and a page left with none falls back to
/// its default item, so that the table never shows a choice it cannot draw.
engine::Task<> CustomizationManager::SettleSelection(CustomizationPageController& page)
{
    co_await page.LoadAndCacheSelectedItems();
    // Keys are copied out because SelectOnly replaces the selection being walked here.
    std::vector<std::string> usable;
    for (const auto* item : page.SelectedItems())
        if (item->content)
            usable.push_back(item->info.key);
    // With three selected and one failed, 2 differs from 3 and the two are kept. An empty
    // selection compares 0 with 0 and is left alone.
    if (usable.size() == page.SelectedItems().size())
        co_return;
    _needs.log.Warning("A chosen look could not be loaded; the page keeps what loads, or its default");
    page.SelectOnly(std::move(usable)); // an empty list selects the default
    co_await page.LoadAndCacheSelectedItems();
}

engine::Task<> CustomizationManager::InitializeViewsAsync(std::vector<ICustomizationPageView*> pageViews,
                                                          CustomizationPagesTabBar& pagesTabBar)
{
    for (auto* view : pageViews)
        if (auto* page = Page(view->GetContentType()))
            page->InitializePageView(*view);
    // The tab index is the position in pageViews, so tabs and views must be in the same order;
    // at() throws on an index out of range. The handlers copy the list because the parameter ends
    // with this coroutine.
    _subscriptions.push_back(pagesTabBar.OnTabActivate.Subscribe(
        [pageViews](int index) { pageViews.at(static_cast<std::size_t>(index))->SetActivePage(true); }));
    _subscriptions.push_back(pagesTabBar.OnTabDeactivate.Subscribe(
        [pageViews](int index) { pageViews.at(static_cast<std::size_t>(index))->SetActivePage(false); }));
    _viewsAttached = true;
    for (const auto type : AllContentTypes)
    {
        auto* page = Page(type);
        if (!page || !page->PageView())
            continue;
        // Subscribed before the items are built, so a selection made while building them is heard
        // as well.
        _subscriptions.push_back(page->OnItemSelected.Subscribe([this](auto& item) { OnItemSelected(item); }));
        co_await page->InitializeItems(_needs.tasks, _needs.pictures, [this](auto& item, auto& loader, auto& owner) {
            // The click callback cannot wait, so the coroutine is handed to the task runner.
            _needs.tasks.Forget(OnItemClicked(item, loader, owner));
        });
    }
}

engine::Task<> CustomizationManager::OnItemClicked(CustomizationItemController& itemController,
                                                   CustomizationContentLoader& contentLoader,
                                                   CustomizationPageController& pageController)
{
    if (connections.audio)
        connections.audio->PlayCommon(foundation::Sounds::InterfaceClick);
    // The guard lives in the coroutine, so the lock lasts through the ad and the loading and ends
    // on whichever return is taken.
    const auto lock = game::InputLockGuard(_needs.input);
    auto& item = itemController.Item();
    // Unlocking comes before loading: if the content then fails, the item stays unlocked but is
    // not selected.
    if (!item.metadata->acquired() && !co_await AcquireItemAsync(item))
        co_return;
    if (!co_await contentLoader.LoadAndSetContent(item))
        co_return;
    // Selecting comes last because OnItemSelected looks at the item's content to tell its kind.
    pageController.TrySelectItem(itemController);
}

engine::Task<bool> CustomizationManager::AcquireItemAsync(CustomizationItem& item)
{
    if (!connections.rewarded)
        co_return false;
    const auto result = co_await connections.rewarded->ShowRewardedAsync(RewardedPlacement);
    // ShouldReward alone decides. An ad that was shown without earning the reward ends in a plain
    // false, while one that was not shown leads to the no-ads view, if there is one.
    if (result.ShouldReward)
    {
        // The flag is set before the event, so the file write and the tile's mark are handled by
        // the time OnItemAcquired is heard.
        item.metadata->SetAcquired(true);
        OnItemAcquired.Raise(item);
        co_return true;
    }
    if (!result.WasShown && connections.noAdsView)
        co_await connections.noAdsView->ShowNoAdsViewAsync();
    co_return false;
}

void CustomizationManager::OnItemSelected(CustomizationItemController& itemController)
{
    auto& item = itemController.Item();
    OnItemApplied.Raise(item);
    // The cast of a null pointer is null, so an item without content raises OnItemApplied alone,
    // as do backgrounds and win animations.
    if (dynamic_cast<const CardFacesCustomizationContent*>(item.content.get()))
        _picturesChanged.Raise(Side::Faces);
    else if (dynamic_cast<const CardBackCustomizationContent*>(item.content.get()))
        _picturesChanged.Raise(Side::Back);
}

CustomizationPageController* CustomizationManager::Page(ContentType type) const
{
    // Uses find because operator[] would insert a null page for a type that has none.
    const auto found = _pageControllers.find(type);
    return found == _pageControllers.end() ? nullptr : found->second.get();
}

const CustomizationContentGroupController* CustomizationManager::Group(ContentType type) const
{
    for (const auto& group : _contentGroupControllers)
        if (group->contentType() == type)
            return group.get();
    return nullptr;
}

CustomizationItem* CustomizationManager::FirstSelected(ContentType type) const
{
    const auto* page = Page(type);
    // Null when the page is absent or nothing is selected; the item returned may still lack
    // content.
    return page && !page->SelectedItems().empty() ? page->SelectedItems().front() : nullptr;
}

CustomizationItem* CustomizationManager::RandomActiveCardsWinAnimationItem() const
{
    const auto* page = Page(ContentType::CardsWinAnimation);
    if (!page)
        return nullptr;
    std::vector<CustomizationItem*> loaded;
    // Items without content are left out of the draw: of three selected with one not loaded, the
    // pick is between two.
    std::ranges::copy_if(page->SelectedItems(), std::back_inserter(loaded),
                         [](auto* item) { return item->content != nullptr; });
    return _needs.random.GetRandom(loaded).value_or(nullptr);
}

const CardFacesCustomizationContent* CustomizationManager::GetActiveCardFacesContent() const
{
    return ContentOf<CardFacesCustomizationContent>(GetActiveCardFace());
}

const CardBackCustomizationContent* CustomizationManager::GetActiveCardBackContent() const
{
    return ContentOf<CardBackCustomizationContent>(GetActiveCardBack());
}

const BackgroundCustomizationContent* CustomizationManager::GetActiveBackgroundContent() const
{
    return ContentOf<BackgroundCustomizationContent>(GetActiveBackground());
}

std::shared_ptr<const engine::Sprite> CustomizationManager::Face(std::string_view shortSpriteName) const
{
    const auto* faces = GetActiveCardFacesContent();
    if (!faces)
        return nullptr;
    // The map's transparent comparison takes the string_view directly, without building a string.
    const auto found = faces->cardFaces.find(shortSpriteName);
    return found == faces->cardFaces.end() ? nullptr : found->second;
}

std::shared_ptr<const engine::Sprite> CustomizationManager::Back() const
{
    const auto* back = GetActiveCardBackContent();
    // The caller gets shared ownership, so the sprite object outlives a change of selection while
    // it is held.
    return back ? back->backOfACard : nullptr;
}

/// No loaded animation gives none, and the win goes straight to its window.
game::WinAnimationChoice CustomizationManager::GetRandomActiveCardsWinAnimation()
{
    // Picked once per call, so the key and the animation returned belong to the same item; asking
    // again may give another one.
    auto* item = RandomActiveCardsWinAnimationItem();
    const auto* content = ContentOf<CardsWinAnimationCustomizationContent>(item);
    if (!content)
        return {};
    return {item->info.key, content->cardsWinAnimation};
}

} // namespace shell
