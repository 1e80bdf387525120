#pragma once

#include "app/MonkeyPlugIn.h"
#include "app/MonkeyTally.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace game
{
class GameInfo;
struct TableSnapshot;
} // namespace game

namespace app
{

class DrivenGame;
class GameRun;
struct MonkeyMove;

/// Random play, checked after every event. Most events on the table are moves that a plain player would make,
/// so that games are won; the rest tap and drag anywhere, press back, change focus, pause and restart the app,
/// often before the last event's animation is over. The first broken check ends the play and is named with
/// the seed and the event.
class Monkey
{
public:
    Monkey(GameRun& run, std::uint64_t seed);

    /// Plays `count` events: "ok", the counts of events, screens and games, and on a broken check "error".
    nlohmann::ordered_json Play(std::int64_t count);

private:
    /// One kind of event and how often it comes: on the table during play, and on any other screen.
    struct Action
    {
        const char* name;
        int onTable;
        int elsewhere;
        void (Monkey::*act)();
    };
    static const std::array<Action, 21> Actions;
    /// How long the monkey lets the game try to come to rest, in seconds of frame time: longer than the two
    /// notices before an interstitial may hold the touch together, at a minute each.
    static constexpr double RestLimit = 150;
    /// The share of moves that are any legal move rather than the most helpful one.
    static constexpr double AnyMoveShare = 0.15;

    nlohmann::ordered_json Events(std::int64_t count);
    [[nodiscard]] const Action& Choose();
    [[nodiscard]] std::optional<std::string> AfterEvent();
    [[nodiscard]] std::optional<std::string> Check();
    [[nodiscard]] DrivenGame& Game();
    [[nodiscard]] bool OnTable();
    [[nodiscard]] std::optional<game::TableSnapshot> Table();

    // The events.
    void Move();
    void Draw();
    void TapCard();
    void Continue();
    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void Back();
    void Focus();
    void Pause();
    void Restart();
    void Wait();
    void Hint();
    void Undo();
    void Settings();
    void Customize();
    void Tutorial();
    void Calendar();
    void PlugInRequest();
    void RemoteUpdate();
    void PlugInAnswers();

    void Stuck(const game::TableSnapshot& table);
    void TutorialMove(const game::TableSnapshot& table);
    [[nodiscard]] bool TutorialAccepts(const MonkeyMove& move);
    bool FollowHint();
    void CallFromPlugIn(const MonkeyPlugIn::Call& call);
    bool TapAnyNode(std::string_view prefix);
    [[nodiscard]] bool WindowOpen(std::string_view name);
    void Perform(const MonkeyMove& move);
    bool TapNode(std::string_view name);
    [[nodiscard]] glm::vec2 AnyPoint();
    [[nodiscard]] int Between(int low, int high);
    [[nodiscard]] bool Chance(double probability);

    GameRun& _run;
    std::uint64_t _seed;
    std::mt19937_64 _random;
    platform::desktop::DesktopConfig _ownAnswers; // the plug-in's answers as the run was started with
    MonkeyTally _tally;
    int _drawsWithoutMove = 0;
    bool _hintAsked = false;   // while stuck: the hint booster has been tried once
    std::string _hintFollowed; // the last hint followed, which is not followed twice in a row
};

} // namespace app
