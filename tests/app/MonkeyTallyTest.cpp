/*
 * Feeds hand-made events into a tally and compares the JSON it reports. State builds the screen
 * state that Screens takes, and Record builds the game record that Game takes. A win can show
 * through either call, so the second test mixes both on one tally and reads the totals at the end.
 */
#include "app/MonkeyTally.h"

#include "game/model/GameInfo.h"

#include <gtest/gtest.h>

namespace app
{
namespace
{

using Json = nlohmann::ordered_json;

Json State(const char* view, std::vector<std::string> windows, const char* overlay = nullptr)
{
    return {{"view", view ? Json(view) : Json(nullptr)},
            {"windows", windows},
            {"overlay", overlay ? Json(overlay) : Json(nullptr)}};
}

// The tests pass one pointer several times to stand for one running game, and make a new record
// where a new game begins.
std::shared_ptr<game::GameInfo> Record(game::GameSource source, game::GameStartType start = game::GameStartType::Start)
{
    auto record = std::make_shared<game::GameInfo>(game::GameMode::Classic, source, 7, "");
    record->gameStartType = start;
    return record;
}

TEST(MonkeyTally, ReachingIsCountedOnArrivalAndSeeingOnEveryEvent)
{
    MonkeyTally tally;
    // MainMenu is in five of the six states without a break: seen 5, reached 1. SettingsWindow is
    // in the second, third and fifth, away in between: seen 3, reached 2. The null view counts as
    // "none".
    for (const auto& state : {State("MainMenu", {}), State("MainMenu", {"SettingsWindow"}),
                              State("MainMenu", {"SettingsWindow"}, "RateUsNativeView"), State("MainMenu", {}),
                              State("MainMenu", {"SettingsWindow"}), State(nullptr, {})})
        tally.Screens(state);
    const auto report = tally.Report();
    EXPECT_EQ(report["screens"], (Json{{"MainMenu", 5}, {"RateUsNativeView", 1}, {"SettingsWindow", 3}, {"none", 1}}));
    EXPECT_EQ(report["reached"], (Json{{"MainMenu", 1}, {"RateUsNativeView", 1}, {"SettingsWindow", 2}, {"none", 1}}));
}

TEST(MonkeyTally, AGameIsWonOnceWhicheverSignComesAndUnderItsOwnSource)
{
    MonkeyTally tally;
    const auto daily = Record(game::GameSource::daily);
    tally.Game(daily, false);
    tally.Game(daily, true);                     // every card home
    tally.Screens(State("Game", {"WinWindow"})); // and then the win window: still one win
    tally.Game(daily, true);

    const auto saved = Record(game::GameSource::random, game::GameStartType::Continue);
    // Takes the first game's win window off the screen, so that the next one is a new arrival.
    tally.Screens(State("Game", {}));
    tally.Game(saved, false);
    tally.Screens(State("Game", {"WinWindow"})); // a win window alone wins the running game
    tally.Game(saved, false);
    // A fresh record is a second start beside the daily one, while the saved game counts as
    // continued.
    tally.Game(Record(game::GameSource::random), false);

    const auto games = tally.Report()["games"];
    EXPECT_EQ(games["started"], 2);
    EXPECT_EQ(games["continued"], 1);
    EXPECT_EQ(games["won"], 2);
    EXPECT_EQ(games["bySource"]["daily"], (Json{{"started", 1}, {"continued", 0}, {"won", 1}}));
    EXPECT_EQ(games["bySource"]["random"], (Json{{"started", 1}, {"continued", 1}, {"won", 1}}));
}

} // namespace
} // namespace app
