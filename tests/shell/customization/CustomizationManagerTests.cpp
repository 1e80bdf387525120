/*
 * Checks which items the manager selects, unlocks, loads and saves, from first start through
 * damaged files to clicks by the player. Most tests prepare saved files or content, call Start,
 * and then compare the active keys with the stored bytes; those that click attach the fake views
 * in between. The helpers at the top build the expected bytes of a page file, so its format is
 * spelled out here independently of the code that writes it. Tests with several cases clear the
 * files and reset the manager, because state left over would decide the next case.
 */
#include "CustomizationFixture.h"
#include "shell/customization/CustomizationItemMetadataController.h"
#include "shell/customization/CustomizationItemsGrid.h"
#include "shell/customization/CustomizationPageMetadataController.h"

namespace shell::testing
{

namespace
{

// Builds a zero byte, the number of keys as four bytes with the lowest first, then each key after
// one byte of length. {"Default"} gives 00 01 00 00 00 07 and the seven letters, 13 bytes in all.
// Keys must stay under 256 characters, or the length byte would be cut.
std::string PageBytes(std::vector<std::string> keys)
{
    std::string bytes{'\0'};
    const auto count = static_cast<std::uint32_t>(keys.size());
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
    for (const auto& key : keys)
        bytes += static_cast<char>(key.size()) + key;
    return bytes;
}

// Asks the controller for the path; the first-start test spells the page paths out and so pins
// them.
std::string PagePath(ContentType type)
{
    return CustomizationPageMetadataController::PathOf(type).string();
}

std::string ItemPath(const std::string& key)
{
    return CustomizationItemMetadataController::PathOf(key).string();
}

} // namespace

class Customization : public CustomizationFixture
{
};

TEST_F(Customization, FirstStartWritesEachPageAndOnlyTheItemThatTheDefaultUnlocked)
{
    auto& customization = Start();

    EXPECT_EQ(Bytes("Customization/PagesData/CardFaces.data"), PageBytes({"Default"}));
    EXPECT_EQ(Bytes("Customization/PagesData/CardBack.data"), PageBytes({"Default"}));
    EXPECT_EQ(Bytes("Customization/PagesData/Background.data"), PageBytes({"Default"}));
    EXPECT_EQ(Bytes("Customization/PagesData/CardsWinAnimation.data"), PageBytes({"Default"}));
    // The default background is locked by its config: being the default unlocks it, and its file says so.
    EXPECT_EQ(Bytes("Customization/ItemsData/Default.data"), std::string("\0\1", 2));
    // BackNavy is open by its config, but that alone writes no file; only a change from the config
    // is stored.
    EXPECT_EQ(Bytes(ItemPath("BackNavy")), "<none>");
    EXPECT_EQ(Bytes(ItemPath("BackGold")), "<none>");
    EXPECT_EQ(customization.CardBackKey(), "Default");
    ASSERT_NE(customization.Back(), nullptr);
    EXPECT_EQ(customization.Back()->name, "Backs/Default");
    // A face is found by the last part of its sprite path. Hearts.2 is not among the configured
    // sprites and gives null, not an error.
    ASSERT_NE(customization.Face("Spades.13"), nullptr);
    EXPECT_EQ(customization.Face("Spades.13")->name, "Cards/Classic/Spades.13");
    EXPECT_EQ(customization.Face("Hearts.2"), nullptr);
    EXPECT_NE(customization.GetRandomActiveCardsWinAnimation().animation, nullptr);
}

TEST_F(Customization, StoredChoiceAndUnlockSurviveARestartAndOutweighTheConfig)
{
    // The config locks BackGold and the default would be another back, so both stored files have
    // to win for this test to pass.
    Write(files, PagePath(ContentType::CardBack), PageBytes({"BackGold"}));
    Write(files, ItemPath("BackGold"), std::string("\0\1", 2));

    auto& customization = Start();

    EXPECT_EQ(customization.CardBackKey(), "BackGold");
    EXPECT_TRUE(customization.GetActiveCardBack()->metadata->acquired());
    ASSERT_NE(customization.Back(), nullptr);
    EXPECT_EQ(customization.Back()->name, "Backs/BackGold");
}

/// An empty, cut or garbled file gives the default of its kind and leaves the other files as they were.
TEST_F(Customization, DamagedFilesGiveTheDefaults)
{
    struct Case
    {
        const char* what;
        std::string page;
        std::string goldItem;
    };
    // Seven bytes of the BackNavy page hold the header, the length 8 and only the letter B. The
    // third page claims 0x7FFFFFFF keys but carries one, so the count cannot be trusted for
    // reading or reserving. The item files lack the unlock byte or hold 7 in it, and neither
    // counts as acquired.
    const std::vector<Case> cases{
        {"empty", "", ""},
        {"cut in a key", PageBytes({"BackNavy"}).substr(0, 7), std::string("\0", 1)},
        {"count beyond the file", std::string("\0\xff\xff\xff\x7f\x01x", 7), std::string("\0\x07", 2)},
    };
    for (const auto& [what, page, goldItem] : cases)
    {
        SCOPED_TRACE(what);
        files.files.clear();
        Write(files, PagePath(ContentType::CardBack), page);
        Write(files, PagePath(ContentType::CardFaces), PageBytes({"Default"}));
        Write(files, ItemPath("BackGold"), goldItem);
        auto& customization = Start();
        EXPECT_EQ(customization.CardBackKey(), "Default");
        // The page file is repaired at start, unlike the item file checked below.
        EXPECT_EQ(Bytes(PagePath(ContentType::CardBack)), PageBytes({"Default"}));
        EXPECT_FALSE(customization.Group(ContentType::CardBack)->Items()[2]->metadata->acquired());
        EXPECT_EQ(Bytes(ItemPath("BackGold")), goldItem) << "a damaged item file is left as it is until it changes";
        manager.reset();
    }
}

TEST_F(Customization, RemoteDefaultsChooseTheBackAndTheBackgroundConfig)
{
    // Evening lists TableBlue first, and the first item is what a fresh start selects from it,
    // just as Default leads the standard configuration.
    Config("Background", {{"TableBlue", true}, {"Default", true}}, "Evening");
    struct Case
    {
        std::string cardBackType;
        std::string backgroundType;
        std::string back;
        std::string background;
    };
    for (const auto& [cardBack, backgroundType, back, background] :
         {Case{"BackNavy", "Evening", "BackNavy", "TableBlue"},
          Case{"NoSuchBack", "NoSuchConfig", "Default", "Default"}})
    {
        SCOPED_TRACE(cardBack);
        files.files.clear();
        // The background comes first in this structure, the reverse of the order in Case. It is
        // set before Start, which reads it.
        remote = {backgroundType, cardBack};
        auto& customization = Start();
        EXPECT_EQ(customization.CardBackKey(), back);
        EXPECT_EQ(customization.BackgroundKey(), background);
        manager.reset();
    }
}

TEST_F(Customization, APageOfVanishedKeysSelectsTheDefaultAndKeepsTheOldKeys)
{
    Write(files, PagePath(ContentType::CardBack), PageBytes({"Gone", "AlsoGone"}));

    auto& customization = Start();

    EXPECT_EQ(customization.CardBackKey(), "Default");
    // Unknown keys are kept in the file and the default is added after them, so an item that
    // returns later is still listed.
    EXPECT_EQ(Bytes(PagePath(ContentType::CardBack)), PageBytes({"Gone", "AlsoGone", "Default"}));
}

TEST_F(Customization, ChoosingABackReplacesTheSelectionAndReleasesTheOldPictures)
{
    auto& customization = Start();
    AttachViews();
    std::vector<std::string> applied;
    // The subscription is held in a variable so that it lasts through the clicks.
    auto subscription =
        customization.OnItemApplied.Subscribe([&](CustomizationItem& item) { applied.push_back(item.info.key); });

    Click(ContentType::CardBack, 0); // the selected one: nothing
    Click(ContentType::CardBack, 1);

    EXPECT_EQ(applied, std::vector<std::string>{"BackNavy"});
    // A page with single selection stores the new key in place of the old one; the win animations
    // below add to the list instead.
    EXPECT_EQ(Bytes(PagePath(ContentType::CardBack)), PageBytes({"BackNavy"}));
    EXPECT_EQ(customization.Back()->name, "Backs/BackNavy");
    EXPECT_FALSE(pictures.IsLoaded("Backs/Default"));
    EXPECT_FALSE(PageOf(ContentType::CardBack).items[0]->selected);
    EXPECT_TRUE(PageOf(ContentType::CardBack).items[1]->selected);

    Click(ContentType::CardBack, 0); // chosen again: loaded again
    EXPECT_EQ(customization.Back()->name, "Backs/Default");
    EXPECT_TRUE(pictures.IsLoaded("Backs/Default"));
    EXPECT_FALSE(pictures.IsLoaded("Backs/BackNavy"));
    // Every lock taken during the three clicks has been given back, including the click that
    // changed nothing.
    EXPECT_EQ(lock.held, 0);
}

TEST_F(Customization, TheLastWinAnimationStaysAndRemovingOneOfTwoReleasesItQuietly)
{
    auto& customization = Start();
    AttachViews();
    int applied = 0;
    auto subscription = customization.OnItemApplied.Subscribe([&](CustomizationItem&) { ++applied; });

    Click(ContentType::CardsWinAnimation, 0);
    EXPECT_EQ(applied, 0) << "the only selected animation cannot be deselected";
    Click(ContentType::CardsWinAnimation, 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Bytes(PagePath(ContentType::CardsWinAnimation)), PageBytes({"Default", "WinHeart"}));
    std::set<std::string> drawn;
    // The draw is random, so it is repeated often enough that both selected animations turn up.
    for (int i = 0; i < 40; ++i)
        drawn.insert(customization.GetRandomActiveCardsWinAnimation().key);
    EXPECT_EQ(drawn, (std::set<std::string>{"Default", "WinHeart"}));

    // With two selected, clicking one removes it: its content is dropped and the page saved, but
    // OnItemApplied is not raised, so the count stays at 1.
    Click(ContentType::CardsWinAnimation, 0);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(customization.Group(ContentType::CardsWinAnimation)->Items()[0]->content, nullptr);
    EXPECT_EQ(Bytes(PagePath(ContentType::CardsWinAnimation)), PageBytes({"WinHeart"}));
}

TEST_F(Customization, ALockedItemUnlocksOnlyWhenTheVideoRewards)
{
    struct Case
    {
        const char* what;
        foundation::RewardedVideoResult result;
        bool unlocked;
        int noAdsViews;
    };
    for (const auto& [what, result, unlocked, noAdsViews] :
         {Case{"rewarded", {true, true}, true, 0}, Case{"closed early", {true, false}, false, 0},
          Case{"no video", {false, false}, false, 1}})
    {
        SCOPED_TRACE(what);
        // Without this the unlock stored by the rewarded case would leave BackGold open in the
        // next ones.
        files.files.clear();
        pages.clear();
        // A fresh object also resets the recorded placements and the count of no-ads views; the
        // manager of the previous case is already gone.
        video = ScriptedVideo{};
        video.result = result;
        auto& customization = Start();
        AttachViews();
        int acquired = 0;
        auto subscription = customization.OnItemAcquired.Subscribe([&](CustomizationItem&) { ++acquired; });
        EXPECT_TRUE(PageOf(ContentType::CardBack).items[2]->locked);

        Click(ContentType::CardBack, 2);

        EXPECT_EQ(video.placements, std::vector<std::string>{"customize"});
        EXPECT_EQ(acquired, unlocked ? 1 : 0);
        // A rewarded video does not merely unlock the item, it selects it as well.
        EXPECT_EQ(customization.CardBackKey(), unlocked ? "BackGold" : "Default");
        EXPECT_EQ(PageOf(ContentType::CardBack).items[2]->locked, !unlocked);
        EXPECT_EQ(Bytes(ItemPath("BackGold")), unlocked ? std::string("\0\1", 2) : "<none>");
        // The no-ads view opens only when no video could be shown; closing one early gets no
        // further message.
        EXPECT_EQ(video.noAdsViews, noAdsViews);
        EXPECT_EQ(lock.held, 0);
        manager.reset();
    }
}

TEST_F(Customization, AChoiceWhoseContentIsGoneFallsBackToTheDefault)
{
    Write(files, PagePath(ContentType::CardBack), PageBytes({"BackNavy"}));
    Content("CardBack", "BackNavy", {{"backOfACard", "Backs/NoSuchPicture"}});
    Write(files, PagePath(ContentType::CardsWinAnimation), PageBytes({"WinHeart"}));
    Content("CardsWinAnimation", "WinHeart", {{"cardsWinAnimation", {{"type", "LinePathEndAnimation"}}}});
    // Only the picture that cannot be found logs an error; the win animation without a path falls
    // back without one.
    expectedErrors = 1; // the missing picture

    auto& customization = Start();

    EXPECT_EQ(customization.CardBackKey(), "Default");
    EXPECT_EQ(customization.Back()->name, "Backs/Default");
    EXPECT_EQ(customization.GetRandomActiveCardsWinAnimation().key, "Default");
    // Here the saved key is replaced, whereas keys missing from the config are kept beside the
    // default.
    EXPECT_EQ(Bytes(PagePath(ContentType::CardBack)), PageBytes({"Default"}));
}

TEST_F(Customization, WithNoWinAnimationLeftTheWinGoesStraightOn)
{
    // The default itself is unusable, so there is nothing to fall back to. Callers must accept a
    // null animation and carry on with the win.
    Content("CardsWinAnimation", "Default", {{"cardsWinAnimation", "garbled"}});

    auto& customization = Start();

    EXPECT_EQ(customization.GetRandomActiveCardsWinAnimation().animation, nullptr);
}

TEST_F(Customization, AnItemWithoutContentCannotBeChosen)
{
    // The asset exists and parses but names no back, so the failure comes only after the click,
    // while loading.
    Content("CardBack", "BackNavy", nlohmann::json::object());
    auto& customization = Start();
    AttachViews();

    Click(ContentType::CardBack, 1);

    EXPECT_EQ(customization.CardBackKey(), "Default");
    EXPECT_TRUE(PageOf(ContentType::CardBack).items[0]->selected);
    // The failed choice must release the lock too, or the player could no longer touch anything.
    EXPECT_EQ(lock.held, 0);
}

TEST_F(Customization, ItemsLieThreeToARow)
{
    // Seven items need three rows, the last with a single item: 3 * 423 + 48 = 1317. Six fill two
    // rows exactly and must not open a third.
    EXPECT_EQ(CustomizationItemsGrid::ContentHeight(7), 3 * 423 + 48);
    EXPECT_EQ(CustomizationItemsGrid::ContentHeight(6), 2 * 423 + 48);
    EXPECT_EQ(CustomizationItemsGrid::PositionOf(0), glm::vec2(-356, -200));
    // Index 5 is the third column of the second row: x is 356 and y is -200 - 423 = -623.
    EXPECT_EQ(CustomizationItemsGrid::PositionOf(5), glm::vec2(356, -623));
    Start();
    AttachViews();
    EXPECT_EQ(PageOf(ContentType::CardBack).height, 423 + 48);
    EXPECT_EQ(PageOf(ContentType::CardBack).items[2]->position, glm::vec2(356, -200));
}

} // namespace shell::testing
