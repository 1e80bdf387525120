#pragma once

#include "DrivenStart.h"
#include "app/GameRun.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench
{

/// The whole game driven through its real input path, every frame drawn by the software renderer and
/// timed, booked under the screen it belongs to: "splash" until start-up is over, "win animation" while a
/// won deal's cards leave the table, else the screen last named.
class ScreenWalk
{
public:
    /// The pictures loaded while the table shows: their names and what their textures take.
    struct Pictures
    {
        std::set<std::string> names;
        double mebibytes = 0;
        /// How many of these the other set no longer holds.
        [[nodiscard]] std::size_t Missing(const Pictures& other) const;
    };

    explicit ScreenWalk(const std::string& screen);

    /// Books the frames from now on under `name`, and says so on the standard error.
    void Screen(std::string name);
    /// Quits the game in the ordinary way and starts it again on the same data folder, at rest on its menu.
    void Restart();
    /// Frames until the game is at rest (endless decoration aside), at most `seconds` of frame time.
    void Rest(double seconds = 10);
    /// A press and its release on a target as the driver names it, then `Rest`.
    void Tap(const std::string& target);
    void Drag(const std::string& from, const std::string& to);
    void Type(const std::string& text);
    /// Written moves: `S4` taps the stock four times, `9d>c4` drags the card onto the pile.
    void Play(const std::vector<std::string>& moves);
    /// Plays the test deal, whose cards come out in order, to its win: every card that fits goes to its
    /// foundation, else the stock turns. Only the last card's frames are drawn and timed.
    void PlayTestDeal();
    void AutoSolve();
    /// Frames until the window is open.
    void UntilWindow(const std::string& window);

    [[nodiscard]] Pictures TablePictures();
    void Count(const std::string& name, double value) { _counts[name] = value; }
    /// The slowest frame of each screen and the win animation's frames into the benchmark's counters.
    void Report(benchmark::State& state) const;

private:
    struct Booked
    {
        std::vector<double> frames; // ms, drawing included
        double slowestOwn = 0;      // ms, without the drawing
    };

    /// One frame: its own time and its drawing's, without the wait for the workers that only the
    /// hand-turned clock makes.
    void Frame();
    [[nodiscard]] std::string Booking();
    [[nodiscard]] bool Ending();
    /// Where a target lies on the screen; throws when it is not on it.
    [[nodiscard]] glm::vec2 Located(const std::string& target);
    /// The screen being walked and the game's state, for a failure's message.
    [[nodiscard]] std::string Described();

    QuietSink _sink;
    app::GameRun _run;
    std::string _screen = "menu";
    bool _measuring = true;
    std::map<std::string, Booked> _booked;
    std::vector<double> _winFrames; // without their drawing, in ms
    std::map<std::string, double> _counts;
};

} // namespace bench
