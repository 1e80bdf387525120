#include "engine/async/CompletionSource.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ads/INoAdsView.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/prefs/PrefsInt.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterData.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterView.h"
#include "game/boosters/BoosterViewController.h"
#include "game/boosters/IRemoteNumbers.h"
#include "game/controller/GameReports.h"
#include "game/model/CardNotation.h"
#include "game/search/Searcher.h"
#include "game/support/DealReplay.h"
#include "game/support/ReportFakes.h"
#include "game/support/SameTable.h"
#include "game/support/TableFixture.h"
#include "support/FakeTextRasterizer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>

namespace game::testing
{
namespace
{

struct RewardedVideos final : foundation::IRewardedAds, foundation::INoAdsView
{
    engine::Task<foundation::RewardedVideoResult> ShowRewardedAsync(std::string placement) override
    {
        placements.push_back(std::move(placement));
        co_return answer;
    }
    engine::Task<> ShowNoAdsViewAsync() override
    {
        ++noAdsShown;
        co_return;
    }
    engine::Task<> HideActiveViewAsync() override
    {
        ++hidden;
        co_await hiding.Wait();
    }
    foundation::RewardedVideoResult answer;
    std::vector<std::string> placements;
    int noAdsShown = 0;
    int hidden = 0;
    engine::CompletionSource<> hiding; // the overlay view fades out until this completes
};

// The stock on its own: an unlimited booster never runs out, a limited one counts down, and only a rewarded
// refill raises the count event.
TEST(BoosterStock, UnlimitedStaysLimitedCountsAndTheRewardComesFromTheRemoteSetting)
{
    support::MemoryPreferences preferences;
    foundation::fakes::Switches switches{preferences};
    foundation::fakes::Ads ads;
    foundation::AudioProvider audio{switches, ads};
    RemoteNumbers remote;
    remote.values["numberOfBoosterUndoRewarded"] = 5;
    BoosterManager unlimited(BoosterFactory(preferences, remote), audio);
    std::vector<BoosterType> used;
    auto subscription = unlimited.OnBoosterUsed().Subscribe([&](BoosterType type) { used.push_back(type); });
    unlimited.OnUseBooster(BoosterType::Hint);
    EXPECT_TRUE(unlimited.GetBooster(BoosterType::Hint).Infinite());
    EXPECT_EQ(unlimited.StoredCount(BoosterType::Hint), -1) << "an unlimited stock is not counted down";
    EXPECT_EQ(used, std::vector{BoosterType::Hint});

    BoosterManager limited(BoosterFactory(preferences, remote, {2, 2}), audio);
    int countEvents = 0;
    auto counted = limited.OnBoosterCountUpdate.Subscribe([&](BoosterType) { ++countEvents; });
    limited.OnUseBooster(BoosterType::Back);
    limited.OnUseBooster(BoosterType::Back);
    EXPECT_EQ(limited.StoredCount(BoosterType::Back), 0);
    limited.OnGetReward(BoosterType::Back);
    limited.OnGetReward(BoosterType::Hint);
    EXPECT_EQ(limited.StoredCount(BoosterType::Back), 5) << "the remote reward";
    EXPECT_EQ(limited.StoredCount(BoosterType::Hint), 2 + 3) << "the default reward";
    limited.SilentIncrementBoosterCount(BoosterType::Hint, 4);
    EXPECT_EQ(limited.StoredCount(BoosterType::Hint), 9);
    EXPECT_EQ(countEvents, 4) << "two uses and two rewards; the gift's increment is silent";
    EXPECT_EQ(preferences.GetInt("back-booster-count"), 5) << "the stock is a stored value";
}

// The remote bonus is outside input: a negative one takes nothing away, a huge one fills the stock to the
// largest count instead of wrapping it round to a negative one.
TEST(BoosterStock, ARewardedRefillAddsTheRemoteBonusWithinTheCountsRange)
{
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    struct Case
    {
        std::int32_t stock;
        std::int32_t bonus;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {{0, 4, 4}, {2, -5, 2}, {0, 0, 0}, {7, most, most}, {most - 1, 1, most}};
    for (const auto& c : cases)
    {
        support::MemoryPreferences preferences;
        foundation::fakes::Switches switches{preferences};
        foundation::fakes::Ads ads;
        foundation::AudioProvider audio{switches, ads};
        RemoteNumbers remote;
        remote.values[BoosterData::UndoRewardKey] = c.bonus;
        BoosterManager manager(BoosterFactory(preferences, remote, {c.stock, c.stock}), audio);
        manager.OnGetReward(BoosterType::Back);
        EXPECT_EQ(manager.StoredCount(BoosterType::Back), c.expected) << c.stock << " + " << c.bonus;
        EXPECT_EQ(BoosterData::RewardedBonus(remote, BoosterData::UndoRewardKey), std::max(c.bonus, 0));
    }
}

/// The real table with the booster bar over it: the stock, the actions and two buttons.
class Boosters : public TableFixture
{
protected:
    explicit Boosters(BoosterFactory::DefaultCounts counts = {-1, -1})
        : manager(BoosterFactory(preferences, remote, counts), audio)
    {
        statistics.Initialize();
        auto& bar = nodes.table->AddChild("bar"); // as in the game, a layer of its own above the table
        auto& barLayer = bar.AddComponent<engine::Canvas>();
        barLayer.SetOverrideSorting(true);
        barLayer.SetSortingOrder(1);
        views = {&View(bar, BoosterType::Back), &View(bar, BoosterType::Hint)};
        bar.AddComponent<BoosterViewController>(BoosterViewController::Links{tasks, *boosterController, manager,
                                                                             *display, inputLock, videos, videos, games,
                                                                             *touchInput, remote},
                                                views);
        used = manager.OnBoosterUsed().Subscribe([this](BoosterType type) { usedBoosters.push_back(type); });
        Frame();
    }

    BoosterView& View(engine::Node& bar, BoosterType type)
    {
        auto& node = bar.AddChild(type == BoosterType::Hint ? "hintButton" : "undoButton");
        auto& image = node.AddComponent<engine::Image>();
        auto& button = node.AddComponent<engine::Button>(&image);
        auto& badge = node.AddChild("badge");
        auto& badgeImage = badge.AddComponent<engine::Image>();
        auto& count = badge.AddChild("count").AddComponent<engine::Text>(fonts);
        auto& reward = badge.AddChild("reward").AddComponent<engine::Text>(fonts);
        auto& ad = node.AddChild("ad");
        auto& look = node.AddComponent<engine::CanvasGroup>();
        return node.AddComponent<BoosterView>(
            type, BoosterView::Parts{button, image, nullptr, nullptr, ad, count, reward, badgeImage, badge, look},
            tweens, remote);
    }

    BoosterView& Button(BoosterType type) const { return *views[type == BoosterType::Hint ? 1 : 0]; }
    /// How much of the button shows: all of it while it can be used.
    float Shown(BoosterType type) const { return Button(type).GetNode().GetComponent<engine::CanvasGroup>()->Alpha(); }

    /// A press on the button, and frames until its flow is over.
    void Press(BoosterType type, double seconds = 2)
    {
        Button(type).OnClick.Raise(type);
        Run(seconds);
    }

    /// A worked line of the hint cases, dealt and played.
    void PlayLine(const HintCase& line)
    {
        Deal(line.seed);
        std::istringstream moves(line.moves);
        for (std::string move; moves >> move;)
            Play(move);
    }

    static HintCase LineAnswering(std::string_view hint)
    {
        for (auto& line : ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt"))
            if (line.hint == hint)
                return line;
        throw std::runtime_error("no such line");
    }

    support::FakeTextRasterizer rasterizer;
    engine::Fonts fonts{rasterizer, "fonts"};
    RewardedVideos videos;
    BoosterManager manager;
    std::vector<BoosterView*> views;
    std::vector<BoosterType> usedBoosters;
    engine::Subscription used;
};

// The undo button follows the history: closed while it is empty or holds only the undone step, open after a
// step that moved cards, closed again when the table is cleared for the next deal; a press puts the table back
// as it was and counts one use.
TEST_F(Boosters, TheUndoButtonFollowsTheHistoryAndAPressRestoresTheTable)
{
    Deal(788);
    Frame();
    EXPECT_FALSE(Button(BoosterType::Back).Interactable());
    EXPECT_FLOAT_EQ(Shown(BoosterType::Back), BoosterView::inactiveAlpha) << "it looks closed, too";
    EXPECT_TRUE(Button(BoosterType::Hint).Interactable());
    EXPECT_FLOAT_EQ(Shown(BoosterType::Hint), 1);
    const auto before = controller->Snapshot();
    Play("8d>c4");
    EXPECT_TRUE(Button(BoosterType::Back).Interactable());
    EXPECT_FLOAT_EQ(Shown(BoosterType::Back), 1);

    Press(BoosterType::Back);
    EXPECT_TRUE(SameTable(controller->Snapshot(), before));
    EXPECT_EQ(usedBoosters, std::vector{BoosterType::Back});
    EXPECT_FALSE(Button(BoosterType::Back).Interactable()) << "an undo cannot be undone";
    EXPECT_FLOAT_EQ(Shown(BoosterType::Back), BoosterView::inactiveAlpha);
    EXPECT_TRUE(Game().playing);
    EXPECT_EQ(inputLock.blocker, 0);

    Play("8d>c4");
    controller->ClearDataAndResetViews();
    Deal(788);
    Frame();
    EXPECT_FALSE(Button(BoosterType::Back).Interactable()) << "the next deal has nothing to undo";
    EXPECT_FLOAT_EQ(Shown(BoosterType::Back), BoosterView::inactiveAlpha);
}

// A long column reaches under the bar. A press on the undo button there is the button's alone: the card
// that the undo takes back is not also lifted by the table, which would slide it home after the undo.
TEST_F(Boosters, AnUndoPressedOverACardBringsTheCardToRestOnItsFormerPile)
{
    Deal(788);
    Play("8d>c4");
    Run(0.5);
    auto& card = CardOf("8d");
    const auto at = ScreenOf(card.CardTransform());
    Button(BoosterType::Back).GetNode().Rect().SetPosition(card.CardTransform().Position());
    Frame();
    Touch(engine::TouchPhase::Began, at);
    Touch(engine::TouchPhase::Ended, at);
    Run(1);
    EXPECT_EQ(usedBoosters, std::vector{BoosterType::Back});
    auto& pile = *card.ActiveContainer();
    ASSERT_NE(&pile, &PileNamed("c4"));
    const auto& pileCards = pile.PlayingCards();
    const auto index = static_cast<std::size_t>(std::ranges::find(pileCards, &card) - pileCards.begin());
    const auto place = pile.CardPlace(index);
    EXPECT_NEAR(card.CardTransform().Position().x, place.x, 0.5);
    EXPECT_NEAR(card.CardTransform().Position().y, place.y, 0.5);
    EXPECT_EQ(inputLock.blocker, 0);
}

// A hint shows its move on the table: the target pile lights up and a copy of the card glides there; the
// clock stands still while the search runs, and the next step ends the demonstration.
TEST_F(Boosters, AHintDemonstratesItsMoveWithTheClockStoppedAndEndsWithTheNextStep)
{
    Deal(788);
    Button(BoosterType::Hint).OnClick.Raise(BoosterType::Hint);
    Frame();
    EXPECT_FALSE(Game().playing) << "the clock stops while the booster acts";
    EXPECT_EQ(inputLock.blocker, 1);
    EXPECT_FALSE(controller->IsTimerEnabled());
    Run(1.5);
    EXPECT_EQ(display->HighlightedContainer(), &PileNamed("c4"));
    ASSERT_NE(display->DemonstratedCard(), nullptr);
    EXPECT_EQ(CardNotation::Text(display->DemonstratedCard()->GetCard()), "8d");
    EXPECT_TRUE(display->Demonstrating());
    EXPECT_EQ(usedBoosters, std::vector{BoosterType::Hint});
    EXPECT_EQ(Game().hintUsed, 0) << "the game manager books it on the record, not the bar";
    EXPECT_TRUE(Game().playing);
    EXPECT_EQ(inputLock.blocker, 0);

    Play("8d>c4");
    EXPECT_EQ(display->HighlightedContainer(), nullptr);
    EXPECT_FALSE(display->Demonstrating());
}

// A hint to turn the stock lights the stock, over its stacked cards, and shows no copy; one that knows no useful
// move opens the no-more-moves window and is not counted.
TEST_F(Boosters, TheStockIsOnlyLitAndAStuckTableOpensTheNoMoreMovesWindowUncounted)
{
    PlayLine(LineAnswering("S"));
    Press(BoosterType::Hint);
    EXPECT_EQ(display->HighlightedContainer(), &PileNamed("stock"));
    EXPECT_FALSE(display->Demonstrating());
    const auto& lit = nodes.highlights[12]->GetNode();
    EXPECT_TRUE(lit.ActiveInHierarchy());
    EXPECT_GT(lit.Parent()->SiblingIndex(), nodes.cards->SiblingIndex()) << "the deck's cards would hide it";

    controller->ClearDataAndResetViews();
    usedBoosters.clear();
    PlayLine(LineAnswering("none"));
    Press(BoosterType::Hint);
    EXPECT_EQ(noMoreMoves.shown, 1);
    EXPECT_EQ(noMoreMoves.given, games.game);
    EXPECT_TRUE(usedBoosters.empty());
    EXPECT_EQ(display->HighlightedContainer(), nullptr);
    EXPECT_EQ(inputLock.blocker, 0);
}

// The game left while its hint is searched, its search disposed or not: neither a window nor a use follows.
TEST_F(Boosters, AGameLeftDuringTheSearchOpensNoWindowAndCountsNothing)
{
    for (const bool dispose : {true, false})
    {
        PlayLine(LineAnswering("none"));
        Button(BoosterType::Hint).OnClick.Raise(BoosterType::Hint);
        Frame();
        if (dispose)
            games.game->searcher->Dispose();
        games.ClearGameInfo();
        Run(2);
        EXPECT_EQ(noMoreMoves.shown, 0) << dispose;
        EXPECT_TRUE(usedBoosters.empty()) << dispose;
        EXPECT_EQ(inputLock.blocker, 0) << dispose;
        controller->ClearDataAndResetViews();
    }
}

class LimitedBoosters : public Boosters
{
protected:
    LimitedBoosters() : Boosters({0, 0}) {}
};

// An empty limited stock stays pressable and offers a rewarded video in place of acting: a granted reward
// refills it, a video that is not there brings the no-ads view; the booster is not used either way.
TEST_F(LimitedBoosters, AnEmptyStockOffersTheRewardedVideoInsteadOfActing)
{
    Deal(788);
    Play("8d>c4");
    EXPECT_TRUE(Button(BoosterType::Hint).Interactable());
    videos.answer = {true, true};
    Press(BoosterType::Hint);
    EXPECT_EQ(videos.placements, std::vector<std::string>{"bonusHint"});
    EXPECT_EQ(manager.StoredCount(BoosterType::Hint), 3);
    EXPECT_EQ(display->HighlightedContainer(), nullptr) << "the refill does not also give the hint";

    videos.answer = {false, false};
    Press(BoosterType::Back);
    EXPECT_EQ(videos.placements.back(), "bonusUndo");
    EXPECT_EQ(videos.noAdsShown, 1);
    EXPECT_EQ(manager.StoredCount(BoosterType::Back), 0);
    EXPECT_EQ(controller->Piles().cardStacks[4]->PlayingCards().back()->GetCard(), (Card{8, Suit::Diamonds}));
    EXPECT_TRUE(usedBoosters.empty());
    EXPECT_EQ(inputLock.blocker, 0);
}

// A video shown but not rewarded leaves an overlay view to close: touches stay locked until it has gone.
TEST_F(LimitedBoosters, AnUnrewardedVideoKeepsTouchesLockedUntilItsOverlayViewHasGone)
{
    Deal(788);
    videos.answer = {true, false};
    Button(BoosterType::Hint).OnClick.Raise(BoosterType::Hint);
    Run(2);
    EXPECT_EQ(videos.hidden, 1);
    EXPECT_EQ(inputLock.blocker, 1) << "the view is still fading out";
    videos.hiding.TrySetResult();
    Run(2);
    EXPECT_EQ(inputLock.blocker, 0);
    EXPECT_EQ(manager.StoredCount(BoosterType::Hint), 0);
    EXPECT_TRUE(usedBoosters.empty());
}

} // namespace
} // namespace game::testing
