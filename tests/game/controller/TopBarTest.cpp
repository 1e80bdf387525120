/*
 * Runs the real GameViewController on a table from TableFixture and checks what its texts show and
 * what leaving the table sets off. One LeavingScreens object stands behind six of the controller's
 * links and records the calls, so a test deals, calls Leave() and then reads the recorded fields.
 * The fake shares the running game, the input lock and the frame tasks with the fixture, which
 * lets it end the game in the middle of the flow. Its lists and counters are not reset between two
 * leaves of one test.
 */
#include "engine/resources/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameViewController.h"
#include "game/controller/IGameScreens.h"
#include "game/controller/IInterstitials.h"
#include "game/support/TableFixture.h"
#include "support/FakeTextRasterizer.h"
#include "support/TempFolder.h"

#include <fstream>

namespace game::testing
{
namespace
{

/// The screens that leaving the table goes through. Hiding the game view ends the game, as the view manager's
/// hiding does, and takes a frame.
class LeavingScreens final : public IGameViews,
                             public ICalendarView,
                             public IWindows,
                             public IInterstitials,
                             public IGamePauseReport,
                             public ITutorialExit
{
public:
    LeavingScreens(engine::Tasks& tasks, RunningGame& games, CountingLock& lock)
        : _tasks(tasks), _games(games), _lock(lock)
    {
    }

    engine::Task<> HideActive() override
    {
        // Read before the game is cleared and the frame awaited, so it tells whether the flow had
        // taken the lock by the time it began to hide.
        locksWhileHiding = _lock.blocker;
        _games.ClearGameInfo();
        co_await _tasks.NextFrame();
    }
    engine::Task<> ShowView(foundation::ViewType type) override
    {
        shown = type;
        co_return;
    }
    engine::Task<> ShowCalendarView(bool fromDaily, bool isReplayGame, bool) override
    {
        shown = foundation::ViewType::Calendar;
        // Kept in the order daily, replay. The third flag is dropped, so these tests cannot tell
        // its value.
        calendarFlags = {fromDaily, isReplayGame};
        co_return;
    }
    [[nodiscard]] bool OpenedSomeWindow() const override { return false; }
    void OpenSettings() override { ++settingsOpened; }
    engine::Task<bool> ShowInterstitialAsync(std::string placement) override
    {
        placements.push_back(std::move(placement));
        // Finishes at once with false. The flow still has to go on to the next view, as the tests
        // expect.
        co_return false;
    }
    // Only the seed is kept, since the game's record may be gone when a test looks at the list.
    void ReportPause(const GameInfo& gameInfo) override { pausedSeeds.push_back(gameInfo.seed); }
    [[nodiscard]] foundation::ViewType OpenedFrom(const GameInfo&) const override
    {
        // The same answer for every game, so a random game that ends at MainMenu shows that its
        // target was not taken from here.
        return foundation::ViewType::Calendar;
    }
    void AfterLeaving(const GameInfo&) override { ++tutorialsLeft; }
    [[nodiscard]] bool HasTutorialData(const GameInfo& gameInfo) const override
    {
        return gameInfo.gameSource == GameSource::tutorial;
    }

    int locksWhileHiding = 0;
    // Empty until a view is asked for, then the latest one: a second leave overwrites the first.
    std::optional<foundation::ViewType> shown;
    std::pair<bool, bool> calendarFlags;
    int settingsOpened = 0;
    std::vector<std::string> placements;
    std::vector<std::int32_t> pausedSeeds;
    int tutorialsLeft = 0;

private:
    // These refer to members of the fixture's base part, which is built before the fake and
    // destroyed after it.
    engine::Tasks& _tasks;
    RunningGame& _games;
    CountingLock& _lock;
};

class TopBar : public TableFixture
{
protected:
    TopBar()
    {
        std::filesystem::create_directories(assets / "Texts");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the language is set. The templates are what expected texts such as "Moves 12" are made
        // from.
        std::ofstream(assets / "Texts/en.json")
            << R"({"ui.game_screen.moves": "Moves {0}", "ui.game_screen.score": "Score {0}",
                  "ui.game_screen.time": "Time {0}"})";
        texts.SetLanguage("en");
        auto& bar = nodes.table->AddChild("topBar");
        auto text = [&](const char* name) -> engine::Text& {
            return bar.AddChild(name).AddComponent<engine::Text>(fonts);
        };
        auto button = [&](const char* name) -> engine::Button& {
            auto& node = bar.AddChild(name);
            // The image is added first, because the button is constructed with a pointer to it.
            return node.AddComponent<engine::Button>(&node.AddComponent<engine::Image>());
        };
        // The controller is dereferenced here, so TableFixture must have it ready in its
        // constructor; SetUp would be too late.
        topBar =
            &bar.AddComponent<GameViewController>(TopBarParts{text("steps"), text("score"), text("time"), text("seed"),
                                                              button("back"), button("skip"), button("settings")},
                                                  TopBarLinks{tasks, texts, audio, *controller, games, inputLock,
                                                              leaving, leaving, leaving, leaving, leaving, leaving});
        Frame();
    }

    /// Leaves the table by its button and lets the flow run out.
    void Leave()
    {
        topBar->BackToMenu();
        // Hiding waits for a frame, so the ad and the next view come only when time passes after
        // the call.
        Run(0.2);
    }

    // Members are built in the order declared: the folder before the texts and fonts that take its
    // path, the rasterizer before the fonts that take it.
    support::TempFolder assets;
    engine::Localization texts{log, assets.Path()};
    support::FakeTextRasterizer rasterizer;
    engine::Fonts fonts{rasterizer, assets.Path()};
    LeavingScreens leaving{tasks, games, inputLock};
    GameViewController* topBar = nullptr;
};

TEST_F(TopBar, TheTextsFollowTheRecordAndMinutesRunPastAnHour)
{
    Deal(777);
    Game().AddStep(12);
    Game().AddScore(340);
    // 4500 seconds have to read 75:00 and not 1:15:00, so minutes do not wrap at 60.
    Game().time = 75 * 60;
    topBar->SetTextsInfo(Game());
    const auto& bar = topBar->GetNode();
    const auto content = [&](const char* name) { return bar.FindChild(name)->GetComponent<engine::Text>()->Content(); };
    EXPECT_EQ(content("steps"), "Moves 12");
    EXPECT_EQ(content("score"), "Score 340");
    EXPECT_EQ(content("time"), "Time 75:00");
    // This label has no entry in the language file written above, so its wording does not come
    // from there.
    EXPECT_EQ(content("seed"), "SEED: 777");
    topBar->OnShowView(false); // as for the tutorial
    EXPECT_FALSE(bar.FindChild("time")->ActiveSelf());
    EXPECT_FALSE(bar.FindChild("seed")->ActiveSelf());
}

// Hiding the game view ends the game's record; what the flow needs of it is taken before.
TEST_F(TopBar, LeavingADailyGameSavesNothingPausesItAndReturnsToTheCalendarBehindTheAd)
{
    Deal(20260328, GameSource::daily);
    // Has to arrive as the second calendar flag, isReplayGame, though the record holding it is
    // cleared on the way.
    Game().gameStartType = GameStartType::Restart;
    // Taken after the deal, so only a save made by leaving would count.
    const int saves = savedGames.saves;
    Leave();
    EXPECT_EQ(savedGames.saves, saves) << "a daily game is never saved";
    EXPECT_EQ(leaving.pausedSeeds, std::vector<std::int32_t>{20260328});
    EXPECT_EQ(leaving.placements, std::vector<std::string>{"gameExitDaily"});
    EXPECT_EQ(leaving.locksWhileHiding, 1);
    EXPECT_TRUE(inputLock.Unlocked());
    EXPECT_EQ(leaving.shown, foundation::ViewType::Calendar);
    EXPECT_EQ(leaving.calendarFlags, std::make_pair(true, true));
}

TEST_F(TopBar, LeavingARandomGameSavesItAndATutorialShowsNoAdAndReportsNoPause)
{
    Deal(5);
    const int saves = savedGames.saves;
    Leave();
    EXPECT_EQ(savedGames.saves, saves + 1);
    EXPECT_EQ(leaving.placements, std::vector<std::string>{"gameExitRegular"});
    EXPECT_EQ(leaving.shown, foundation::ViewType::MainMenu);

    // The lists still hold the random game's entries, so the tutorial must leave them at one
    // placement and the single seed 5. The view was MainMenu until now, so Calendar below proves
    // that a new one was shown.
    Deal(-1, GameSource::tutorial);
    Leave();
    EXPECT_EQ(leaving.placements.size(), 1U) << "no interstitial after the tutorial";
    EXPECT_EQ(leaving.pausedSeeds, std::vector<std::int32_t>{5});
    EXPECT_EQ(leaving.shown, foundation::ViewType::Calendar) << "back where the tutorial was opened from";
    EXPECT_EQ(leaving.tutorialsLeft, 1);
}

} // namespace
} // namespace game::testing
