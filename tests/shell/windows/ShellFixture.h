#pragma once

#include "ScreenFixture.h"
#include "engine/resources/Localization.h"
#include "engine/resources/Pictures.h"
#include "engine/ui/Fonts.h"
#include "foundation/collections/SharedRandom.h"
#include "foundation/ui/ThemeBuilders.h"
#include "game/controller/IInterstitials.h"
#include "game/model/GameInfo.h"
#include "shell/menu/IGameEntry.h"
#include "support/FakeTextRasterizer.h"
#include "support/RecordingRenderer.h"

#include <string>
#include <vector>

namespace shell::testing
{

/// The game as the shell sees it, recording what the screens ask of it.
class RecordingGame final : public IGameEntry
{
public:
    void EnableBottomCardsOnDeck() override { calls.emplace_back("enable bottom cards"); }
    void OnResetView() override { calls.emplace_back("reset view"); }
    engine::Task<> LoadNewGame() override { return Record("new game"); }
    engine::Task<> LoadWinningGame() override { return Record("winning game"); }
    engine::Task<> ReplayActiveGame(std::string placement) override { return Record("replay " + placement); }
    void ClearData() override { calls.emplace_back("clear"); }
    bool ExistsGame() override { return saved; }
    // Recorded whatever the answer, so a refused game leaves "prepare saved" without "start
    // saved".
    bool PrepareSavedGame() override
    {
        calls.emplace_back("prepare saved");
        return savedValid;
    }
    void StartSavedGame() override { calls.emplace_back("start saved"); }
    void PrepareSeed(std::int32_t seed) override { calls.push_back("prepare seed " + std::to_string(seed)); }
    void StartSeed(std::int32_t seed) override { calls.push_back("start seed " + std::to_string(seed)); }
    // The date and deal number come first, then a word for each condition that holds. A won daily
    // of "2026-03-07" with deal 12, started again, gives "prepare daily 2026-03-07 12 won
    // restart".
    void PrepareDaily(game::Daily daily, game::DailyGameContext context, game::GameStartType startType) override
    {
        calls.push_back("prepare daily " + daily.date + " " + std::to_string(daily.dealId) +
                        (context.isAlreadyWonDailyGame ? " won" : "") + (context.isRewardVideoGame ? " video" : "") +
                        (startType == game::GameStartType::Restart ? " restart" : ""));
    }
    void StartDaily(std::int32_t seed) override { calls.push_back("start daily " + std::to_string(seed)); }
    void SetTutorialShowed() override { calls.emplace_back("tutorial showed"); }
    int BestScore() override { return bestScore; }
    int BestTime() override { return bestTime; }
    int DealsCompletedCounter() override { return 0; }

    std::vector<std::string> calls;
    // By default there is no saved game, though one would pass validation if a test sets this.
    bool saved = false;
    bool savedValid = true;
    int bestScore = 0;
    int bestTime = 0;

private:
    // A coroutine that waits for nothing. Taking the string by value keeps it alive in the
    // coroutine's own frame.
    engine::Task<> Record(std::string call)
    {
        calls.push_back(std::move(call));
        co_return;
    }
};

/// Adverts that are shown at once, recorded by placement.
class RecordingAdverts final : public game::IInterstitials
{
public:
    // Always reports the advert as shown, and does so without waiting a frame.
    engine::Task<bool> ShowInterstitialAsync(std::string placement) override
    {
        placements.push_back(std::move(placement));
        co_return true;
    }
    // Kept apart from the game's calls, so each list has its own order.
    std::vector<std::string> placements;
};

/// The managers with the theme over the built assets, for the screens' layouts and behaviours together.
class ShellFixture : public ScreenFixture
{
protected:
    // Runs before the constructors of derived fixtures, which build layouts from these pictures
    // and texts.
    ShellFixture()
    {
        pictures.LoadCatalogue();
        texts.SetLanguage("en");
    }

    // Makes a new info on each call, so a test may change its own, as the daily test does with the
    // date. Score, steps and time are the values the win window's texts are checked against.
    static std::shared_ptr<game::GameInfo> Game(game::GameSource source)
    {
        auto info = std::make_shared<game::GameInfo>(game::GameMode::Classic, source, 7, "");
        info->score = 1234;
        info->steps = 88;
        info->time = 125;
        return info;
    }

    // The order matters: pictures take the renderer, fonts the rasterizer, and the theme takes
    // pictures, fonts and `random`.
    support::RecordingRenderer renderer;
    support::FakeTextRasterizer rasterizer;
    engine::Pictures pictures{renderer, log, QUORENDIL_ASSETS};
    engine::Fonts fonts{rasterizer, std::string(QUORENDIL_ASSETS) + "/Fonts"};
    engine::Localization texts{log, QUORENDIL_ASSETS};
    foundation::SharedRandom random{5};
    foundation::ThemeBuilders theme{pictures, fonts, loop.tweens, random};
    RecordingGame game;
    RecordingAdverts adverts;
};

} // namespace shell::testing
