/*
 * Puts the game manager on top of the dealt table, with a deal supply, a game record and small
 * fakes for views, ads, pictures and the top bar. The constructor sets the views' callbacks, then
 * makes the pool, the initializer and the manager in that order, because the initializer is built
 * from the pool and the manager from the initializer. The manager works on `record` while the
 * table underneath reads `games`, and the show callback brings the two to the same game. A test
 * fills the supply with Configure, drives a start flow with Finish and then reads the fakes.
 */
#pragma once

#include "engine/async/CompletionSource.h"
#include "foundation/io/LoadingBinary.h"
#include "game/controller/GameInitializer.h"
#include "game/controller/GameManager.h"
#include "game/controller/GameRecord.h"
#include "game/controller/GameReports.h"
#include "game/controller/ICardPictures.h"
#include "game/controller/IGameTopBar.h"
#include "game/controller/IGameViews.h"
#include "game/controller/IInterstitials.h"
#include "game/deals/DealString.h"
#include "game/deals/LevelConfig.h"
#include "game/model/PlayingCard.h"
#include "game/model/PlayingCardPool.h"
#include "game/model/PlayingCardTemplate.h"
#include "game/save/GameData.h"
#include "game/support/DealReplay.h"
#include "game/support/ReportFakes.h"
#include "game/support/SameTable.h"
#include "game/support/TableFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{

struct TopBar final : IGameTopBar
{
    void OnShowView(bool showStats) override { shown.push_back(showStats); }
    std::vector<bool> shown;
};

struct NoPictures final : ICardPictures
{
    std::shared_ptr<const engine::Sprite> Face(std::string_view) const override { return nullptr; }
    std::shared_ptr<const engine::Sprite> Back() const override { return nullptr; }
    engine::Event<Side>& OnChanged() override { return changed; }
    engine::Event<Side> changed;
};

/// The views as the view manager changes them: hiding the game view ends its game, as the game view does.
struct Views final : IGameViews
{
    // Completed from the start, so ShowView runs through without suspending; while the source is
    // not completed, the caller is held there.
    Views() { showing.TrySetResult(); }
    engine::Task<> HideActive() override
    {
        steps.push_back("hide");
        onHide();
        co_return;
    }
    engine::Task<> ShowView(foundation::ViewType type) override
    {
        steps.push_back(type == foundation::ViewType::Game ? "show game" : "show other");
        onShow();
        // By now onShow has run, so a flow held at this point already has its game on the table.
        if (!showing.IsCompleted())
            co_await showing.Wait();
    }
    std::vector<std::string> steps;
    std::function<void()> onHide = [] {};
    std::function<void()> onShow = [] {};
    engine::CompletionSource<> showing;
};

struct Ads final : IInterstitials
{
    engine::Task<bool> ShowInterstitialAsync(std::string placement) override
    {
        placements.push_back(placement);
        co_return true;
    }
    std::vector<std::string> placements;
};

class Configurations final : public ILevelConfigSource
{
public:
    // Ignores the number it is given and answers what Configure stored last; before that the
    // optional is empty, which means no configuration.
    engine::Task<std::optional<LevelConfiguration>> LoadDataPreferNew(double) override { co_return configuration; }
    std::optional<LevelConfiguration> configuration;
};

/// The real table and the game manager over it, the views, ads and reports played by small fakes.
class GameManagerFixture : public TableFixture
{
protected:
    GameManagerFixture()
    {
        views.onShow = [this] { games.game = record.CurrentGame(); }; // the table's controller reads this record
        // Hiding with no game on record, as before a first start, leaves the manager alone. The
        // manager is looked up when the callback runs, so setting this before the manager exists
        // is fine.
        views.onHide = [this] {
            if (record.CurrentGame())
                manager->ClearData();
        };
        // Each pooled card gets a node of its own under the table's card node, which the base
        // constructor has already built.
        pool.emplace([this] { return &PlayingCardTemplate::Build(nodes.cards->AddChild("pooled"), tweens); });
        initializer.emplace(*pool, pictures);
        manager = &nodes.table->AddComponent<GameManager>(GameManagerLinks{tasks, record, topBar, *initializer,
                                                                           *controller, boosters, views, supply, ads,
                                                                           analytics, session, gameReports});
        // Gives the new manager component its first-frame calls before the test body starts.
        Frame();
    }

    void Configure(std::vector<std::int32_t> solvable, std::vector<foundation::PredefinedDeal> predefined = {})
    {
        LevelConfiguration configuration;
        configuration.rangeStart = 0;
        configuration.rangeEnd = 1000;
        configuration.solvableDealIds = std::move(solvable);
        configuration.solvableDealInterval = 3;
        configuration.predefinedDeals = std::move(predefined);
        // Has to be in place before Initialize, since this source is what the supply loads from.
        configurations.configuration = configuration;
        auto loading = supply.Initialize();
        // The fake source never suspends, so the load is expected to end within the call, with no
        // frame run for it.
        ASSERT_TRUE(loading.IsDone());
    }

    /// Runs a start flow to its end, with the frames it waits for.
    void Finish(engine::Task<> flow)
    {
        // A flow that is already done gets no frame; one that waits gets at most five, about 0.08
        // seconds.
        for (int frame = 0; frame < 5 && !flow.IsDone(); ++frame)
            Frame();
        ASSERT_TRUE(flow.IsDone());
        // Reached only with a finished flow, as the assertion above leaves the function otherwise.
        flow.Result();
        // Another 36 ordinary frames, so that movements started by the flow can go on before the
        // test looks at the table.
        Run(0.6);
    }

    [[nodiscard]] int CardsOnTable() const { return controller->Piles().CardCount(); }

    support::MemoryFiles files;
    foundation::LoadingBinary binary{files};
    Configurations configurations;
    // Initialised from `binary` and `configurations`, so it must stay declared below them.
    LevelConfig supply{preferences, binary, log, configurations, 99};
    GameRecord record;
    TopBar topBar;
    NoPictures pictures;
    Views views;
    Ads ads;
    // Declared before the initializer that is built from it, so it is also destroyed after it.
    std::optional<PlayingCardPool> pool;
    std::optional<GameInitializer> initializer;
    GameManager* manager = nullptr;
};

} // namespace game::testing
