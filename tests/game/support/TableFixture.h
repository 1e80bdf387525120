/*
 * Declares the base class for tests of the table and the fakes it plays against. Piles, cards and
 * controllers are the real ones and live as components in a scene, so the fixture holds them by
 * plain pointers that are filled while the scene loads. The services around them are fakes with
 * public fields, which a test sets beforehand or reads afterwards. Many members are initialised
 * from others declared above them and are destroyed in reverse, so their order matters. The usual
 * path is to deal a seed, play or touch, let frames pass and then look at the game, the piles and
 * the fakes.
 */
#pragma once

#include "engine/async/Tasks.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "foundation/Fakes.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/FoundationSoundManager.h"
#include "foundation/audio/VibrationController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterDisplay.h"
#include "game/boosters/IBoosterUsage.h"
#include "game/boosters/IRemoteNumbers.h"
#include "game/boosters/PhantomCard.h"
#include "game/controller/AutoSolveController.h"
#include "game/controller/AutoSolver.h"
#include "game/controller/CardMover.h"
#include "game/controller/CurrentGameStep.h"
#include "game/controller/GameController.h"
#include "game/controller/GameHistory.h"
#include "game/controller/GameInputController.h"
#include "game/controller/GameReports.h"
#include "game/controller/GameTableLayout.h"
#include "game/controller/IGameReports.h"
#include "game/controller/IGameViews.h"
#include "game/controller/IInputLock.h"
#include "game/controller/IRecycleInterstitial.h"
#include "game/controller/IRunningGame.h"
#include "game/controller/ISavedGameStore.h"
#include "game/end/GameEndController.h"
#include "game/end/IWinAnimations.h"
#include "game/end/IWinServices.h"
#include "game/end/LinePathEndAnimation.h"
#include "game/end/WinSequence.h"
#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitParticleEffectPool.h"
#include "game/model/SuitPile.h"
#include "game/statistics/GameStatistics.h"
#include "game/statistics/ICalendarWins.h"
#include "game/support/ReportFakes.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing
{

// Counts locks instead of keeping a flag: after two locks and one unlock it is still locked. An
// unlock too many leaves -1, which also counts as locked, so an unbalanced pair shows up in either
// direction.
class CountingLock final : public IInputLock
{
public:
    void LockTouches() override { ++blocker; }
    void UnlockTouches() override { --blocker; }
    [[nodiscard]] bool Unlocked() const override { return blocker == 0; }
    int blocker = 0;
};

class RunningGame final : public IRunningGame
{
public:
    [[nodiscard]] std::shared_ptr<GameInfo> CurrentGame() const override { return game; }
    void ClearGameInfo() override
    {
        // The record is shared, so others may still hold it after the reset below; clearing the
        // flag first lets them see that the game has ended.
        if (game)
            game->playing = false;
        game.reset();
    }
    std::shared_ptr<GameInfo> game;
};

class SavedGames final : public ISavedGameStore
{
public:
    void SaveGame(const TableSnapshot& table, const GameInfo& gameInfo) override
    {
        // Only the latest table is kept, and the game's own record is not; `saves` tells how often
        // it was replaced.
        saved = table;
        ++saves;
    }
    void DeleteGame() override
    {
        // Counted even when nothing was saved, so `deletes` is the number of calls and not of
        // games removed.
        saved.reset();
        ++deletes;
    }
    std::optional<TableSnapshot> saved;
    int saves = 0;
    int deletes = 0;
};

class Reports final : public IGameStartReport
{
public:
    void ReportGameStart(GameInfo&) override { ++starts; }
    int starts = 0;
};

class RecycleAds final : public IRecycleInterstitial
{
public:
    void ResetCounter() override {}
    void SetInterstitialPosition(const GameInfo&) override {}
};

class Boosters final : public IBoosterUsage
{
public:
    [[nodiscard]] engine::Event<BoosterType>& OnBoosterUsed() override { return used; }
    // The same answer for every type, whatever has been used; this fake keeps no stock of
    // boosters.
    [[nodiscard]] std::int32_t StoredCount(BoosterType) override { return -1; }
    engine::Event<BoosterType> used;
};

struct RemoteNumbers final : IRemoteNumbers
{
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override
    {
        // A key that the test has not put into `values` gets the caller's own default, so a test
        // names only the numbers it wants to change.
        const auto found = values.find(std::string(key));
        return found == values.end() ? defaultValue : found->second;
    }
    std::map<std::string, std::int32_t> values;
};

class NoCalendar final : public ICalendarWins
{
public:
    [[nodiscard]] std::chrono::year_month FirstAvailableMonth() const override
    {
        // A fixed month, so the answer does not move with the test's clock.
        return std::chrono::year(2026) / std::chrono::month(1);
    }
    // No month has a count here, which callers get as an empty optional and not as zero.
    [[nodiscard]] std::optional<int> CompletedDays(std::chrono::year_month) override { return std::nullopt; }
};

// One object plays all six interfaces, so a test finds the traces of a whole win in one place. Its
// flows finish without waiting, as if each window were closed at once.
class WinServices final : public IGiftCheck,
                          public IDailyCalendar,
                          public IGameFinishReports,
                          public IWinWindows,
                          public IGameViews,
                          public IWinAnimations
{
public:
    void CheckForGift() override { ++giftChecks; }
    [[nodiscard]] bool IsDayCompleted(std::chrono::year_month_day day) override
    {
        return std::ranges::find(days, day) != days.end();
    }
    int SetCompletedDay(std::chrono::year_month_day day) override
    {
        // Repeated days are not filtered out: the first call answers 1, and a second call with the
        // same day answers 2.
        days.push_back(day);
        return static_cast<int>(days.size());
    }
    // Counts wins and losses alike, since the flag is not looked at.
    void RegisterCompleteEvents(const GameInfo& gameInfo, bool isCompleted) override { ++results; }
    // A game with a score of 120 gives the single parameter "Score" with 120, which a test can
    // look for again in `winParameters`.
    AnalyticsParameters ReportGameComplete(GameInfo& gameInfo) override { return {{"Score", gameInfo.score}}; }
    engine::Task<> ShowWinWindow(std::shared_ptr<GameInfo> gameInfo, AnalyticsParameters parameters, bool bestTime,
                                 bool bestScore) override
    {
        // A pointer that is not null tells the test that the window was asked for, and for which
        // game; the two record flags are dropped.
        winWindow = std::move(gameInfo);
        winParameters = std::move(parameters);
        co_return;
    }
    engine::Task<> ShowTutorialWinWindow(std::shared_ptr<GameInfo> gameInfo) override
    {
        tutorialWindow = std::move(gameInfo);
        co_return;
    }
    engine::Task<> HideActive() override
    {
        ++hides;
        co_return;
    }
    engine::Task<> ShowView(foundation::ViewType) override { co_return; }
    [[nodiscard]] WinAnimationChoice GetRandomActiveCardsWinAnimation() override
    {
        // Always the same path, despite the name: a square with sides of 500 around the origin,
        // starting at its upper left corner. Each call makes a new animation object, so no
        // progress carries over.
        return {"Square", std::make_shared<LinePathEndAnimation>(
                              std::vector<glm::vec2>{{-250, 250}, {250, 250}, {250, -250}, {-250, -250}})};
    }
    int giftChecks = 0;
    int results = 0;
    int hides = 0;
    std::vector<std::chrono::year_month_day> days;
    std::shared_ptr<GameInfo> winWindow;
    std::shared_ptr<GameInfo> tutorialWindow;
    AnalyticsParameters winParameters;
};

/// The real table (piles, cards, controller, auto-solve panel and the booster actions) in a scene on
/// hand-turned frames, with the game's later layers played by small fakes.
class TableFixture : public ::testing::Test
{
protected:
    // Used both for the layout and for the canvas scaler, so a canvas unit comes out as one pixel
    // and ScreenOf only has to turn y around.
    static constexpr glm::vec2 Screen{1125, 2436};

    TableFixture();
    ~TableFixture() override;

    /// One frame of `seconds`.
    void Frame(double seconds = 1.0 / 60);
    /// One frame with one finger at a screen point.
    void Touch(engine::TouchPhase phase, glm::vec2 at);
    /// A press, a slide to `to` in a few frames, and a release there.
    void DragTo(glm::vec2 from, glm::vec2 to);
    /// Where a card's pivot shows on screen, in pixels from the top-left.
    [[nodiscard]] glm::vec2 ScreenOf(const engine::RectTransform& rect) const;
    /// Frames until `seconds` have passed.
    void Run(double seconds);
    /// A record of the source, dealt from the seed and started, as the game manager would.
    void Deal(std::int32_t seed, GameSource source = GameSource::random);
    /// Plays one written move (`S` taps the stock, `10h>c4` drags the card and those above it to column 4);
    /// answers the score after each of its steps.
    std::vector<int> Play(std::string_view move);
    /// The undo booster's action, as the bar's button runs it: whether a step was taken back.
    bool Undo();

    // Takes the card as written in moves, such as "10h", and throws std::invalid_argument if no
    // card on the table matches.
    PlayingCard& CardOf(std::string_view text);
    // Knows "stock", "waste", "c0" to "c6" for the columns and "f0" to "f3" for the foundations.
    ICardContainer& PileNamed(std::string_view name);
    // Needs a game on record, so call it only after Deal and not once the record has been cleared.
    [[nodiscard]] GameInfo& Game() const { return *games.game; }

    // Stands before the log that writes to it, and is read by the destructor to fail a test with
    // logged errors.
    support::RecordingLogSink sink;
    engine::Log log{sink};
    // The tasks and tweens below are built on this time, and Frame is what moves it on.
    engine::FrameTime now;
    engine::Tasks tasks{log, now, 1};
    engine::Tweens tweens{log, now};
    engine::Scenes scenes{log};
    // Shared by the switches and the statistics, so both store into the same memory.
    support::MemoryPreferences preferences;
    support::ManualClock clock;
    support::RecordingVibration vibrator;
    foundation::fakes::Switches switches{preferences};
    foundation::fakes::Ads ads;
    foundation::fakes::OpenScreens screens;
    foundation::AudioProvider audio{switches, ads};
    foundation::VibrationController vibration{vibrator, switches, screens};
    foundation::FoundationSoundManager foundationSound{audio};
    // One lock for the mover, the controller, the auto-solver, touch input and the win sequence,
    // so a lock taken by one of them is seen by the others.
    CountingLock inputLock;
    // The current game as the controller and the win sequence see it; empty until Deal puts one
    // in.
    RunningGame games;
    SavedGames savedGames;
    Reports reports;
    RecycleAds recycleAds;
    Boosters boosters;
    NoCalendar calendar;
    // Built from the preferences, boosters, calendar and clock, so it has to stay below all four.
    GameStatistics statistics{preferences, boosters, calendar, clock};
    GameHistory history{0};
    CurrentGameStep step;
    // A plain view of the pool owned by `_effects`, for tests to look at.
    SuitParticleEffectPool* effects = nullptr;
    // Needs nodes from the loaded scene, so it is empty at first and made in BuildTable; the same
    // goes for the other owning pointers filled there.
    std::unique_ptr<CardMover> mover;
    GameTableNodes nodes;
    /// The hint's demonstration, with plain cards for its copies.
    std::unique_ptr<PhantomCard> phantom;
    std::unique_ptr<BoosterDisplay> display;
    // Belongs to its scene node, as the other component pointers here do, and must not be used
    // once the scene is cleared.
    AutoSolveController* autoSolve = nullptr;
    GameController* controller = nullptr;
    engine::Input input;
    engine::EventSystem events{scenes};
    GameInputController* touchInput = nullptr;
    // Collects input between frames; the next Frame hands it on and leaves it empty.
    engine::InputState pending;
    // Ties the running game's time to the table controller; Deal sets it anew for each game.
    engine::Subscription gameTime;
    WinServices win;
    GameEndController* endController = nullptr;
    std::unique_ptr<AutoSolver> autoSolver;
    std::unique_ptr<WinSequence> winSequence;
    RecordingAnalytics analytics;
    RecordingSession session;
    RecordingResults results;
    FixedCustomization customization;
    RecordingNoMoreMovesWindow noMoreMoves;
    // Refers to the recording fakes above it, so they must be declared first. The boosters report
    // through this same object.
    GameReports gameReports{{analytics, session, results, statistics, customization, clock, tasks, noMoreMoves}};
    RemoteNumbers remote;
    // Made in the constructor after the scene has loaded, because it takes the table controller
    // and the display by reference.
    std::unique_ptr<BoosterController> boosterController;
    /// Frames run after each step of `Play`.
    double secondsPerStep = 0.1;
    std::vector<PlayingCard*> cards; // the 52, in the ordered deck's order

private:
    void BuildTable(engine::Node& root);
    // Owns the pool behind `effects`; it is made before the suit piles, which take a reference to
    // it.
    std::unique_ptr<SuitParticleEffectPool> _effects;
};

} // namespace game::testing
