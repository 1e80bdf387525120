#pragma once

#include "engine/async/Tasks.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "foundation/Fakes.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/FoundationSoundManager.h"
#include "foundation/audio/VibrationController.h"
#include "game/boosters/IBoosterUsage.h"
#include "game/controller/AutoSolveController.h"
#include "game/controller/CardMover.h"
#include "game/controller/CurrentGameStep.h"
#include "game/controller/GameController.h"
#include "game/controller/GameHistory.h"
#include "game/controller/GameTableLayout.h"
#include "game/controller/IBoosterViews.h"
#include "game/controller/IGameReports.h"
#include "game/controller/IInputLock.h"
#include "game/controller/IRecycleInterstitial.h"
#include "game/controller/IRunningGame.h"
#include "game/controller/ISavedGameStore.h"
#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitPile.h"
#include "game/statistics/GameStatistics.h"
#include "game/statistics/ICalendarWins.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing
{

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
        saved = table;
        ++saves;
    }
    void DeleteGame() override
    {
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

class Boosters final : public IBoosterViews, public IBoosterUsage
{
public:
    void StopPhantomAnimation() override {}
    void UpdateAllViews() override {}
    void Dispose() override {}
    [[nodiscard]] engine::Event<BoosterType>& OnBoosterUsed() override { return used; }
    [[nodiscard]] std::int32_t StoredCount(BoosterType) override { return -1; }
    engine::Event<BoosterType> used;
};

class NoCalendar final : public ICalendarWins
{
public:
    [[nodiscard]] std::chrono::year_month FirstAvailableMonth() const override
    {
        return std::chrono::year(2026) / std::chrono::month(1);
    }
    [[nodiscard]] std::optional<int> CompletedDays(std::chrono::year_month) const override { return std::nullopt; }
};

/// The real table (piles, cards, controller and auto-solve panel) in a scene on hand-turned frames, with the
/// game's later layers played by small fakes.
class TableFixture : public ::testing::Test
{
protected:
    static constexpr glm::vec2 Screen{1125, 2436};

    TableFixture();
    ~TableFixture() override;

    /// One frame of `seconds`.
    void Frame(double seconds = 1.0 / 60);
    /// Frames until `seconds` have passed.
    void Run(double seconds);
    /// A record of the source, dealt from the seed and started, as the game manager would.
    void Deal(std::int32_t seed, GameSource source = GameSource::random);
    /// Plays one written move (`S` taps the stock, `10h>c4` drags the card and those above it to column 4);
    /// answers the score after each of its steps.
    std::vector<int> Play(std::string_view move);

    PlayingCard& CardOf(std::string_view text);
    ICardContainer& PileNamed(std::string_view name);
    [[nodiscard]] GameInfo& Game() const { return *games.game; }

    support::RecordingLogSink sink;
    engine::Log log{sink};
    engine::FrameTime now;
    engine::Tasks tasks{log, now, 1};
    engine::Tweens tweens{log, now};
    engine::Scenes scenes{log};
    support::MemoryPreferences preferences;
    support::ManualClock clock;
    support::RecordingVibration vibrator;
    foundation::fakes::Switches switches{preferences};
    foundation::fakes::Ads ads;
    foundation::fakes::OpenScreens screens;
    foundation::AudioProvider audio{switches, ads};
    foundation::VibrationController vibration{vibrator, switches, screens};
    foundation::FoundationSoundManager foundationSound{audio};
    CountingLock inputLock;
    RunningGame games;
    SavedGames savedGames;
    Reports reports;
    RecycleAds recycleAds;
    Boosters boosters;
    NoCalendar calendar;
    GameStatistics statistics{preferences, boosters, calendar, clock};
    GameHistory history{0};
    CurrentGameStep step;
    foundation::Pool<SuitParticleEffect*>* effects = nullptr;
    std::unique_ptr<CardMover> mover;
    GameTableNodes nodes;
    AutoSolveController* autoSolve = nullptr;
    GameController* controller = nullptr;
    std::vector<PlayingCard*> cards; // the 52, in the ordered deck's order

private:
    void BuildTable(engine::Node& root);
    std::unique_ptr<foundation::Pool<SuitParticleEffect*>> _effects;
};

} // namespace game::testing
