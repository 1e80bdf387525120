// Every screen of the game opened for the first time, each frame drawn by the software renderer and timed:
// the slowest frame of each screen against the 50 ms budget. On the way, the frames of the win animation are
// timed without their drawing, and choosing a face style shows what the table's pictures take before and
// after the old style has left it.

#include "ScreenWalk.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{

using bench::ScreenWalk;

/// The moves of a worked line of `file` (`seed | moves | ...`), the first for the seed whose third field is
/// `result` when one is named.
std::vector<std::string> WrittenMoves(const std::string& file, const std::string& seed, const std::string& result = "")
{
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '|');)
            fields.push_back(field);
        const auto trimmed = [](std::string text) { return text.substr(text.find_first_not_of(' ')); };
        if (fields.size() < 2 || trimmed(fields[0]).rfind(seed + ' ', 0) != 0)
            continue;
        if (!result.empty() && (fields.size() < 3 || trimmed(fields[2]).rfind(result, 0) != 0))
            continue;
        std::vector<std::string> moves;
        std::istringstream words(fields[1]);
        for (std::string move; words >> move;)
            moves.push_back(move);
        return moves;
    }
    throw std::runtime_error("no worked line for seed " + seed + " in " + file);
}

void Menu(ScreenWalk& walk)
{
    walk.Screen("menu");
    walk.Rest();
    walk.Screen("settings");
    walk.Tap("settingsButton");
    walk.Tap("doneButton");
}

/// Opens the customization on the table, chooses a face style and closes it again: the pictures loaded
/// while the table shows.
bench::ScreenWalk::Pictures ChooseFaces(ScreenWalk& walk, const std::string& item)
{
    walk.Screen("customization");
    walk.Tap("customizationButton");
    walk.Screen("face style chosen");
    walk.Tap(item);
    walk.Rest(3); // the style is decoded on the workers
    walk.Tap("doneButton");
    return walk.TablePictures();
}

/// A random deal, a hint, a card drawn and the undo, then every page of the customization; then another
/// face style and the first again, with the pictures the table holds after each.
void Table(ScreenWalk& walk)
{
    walk.Screen("game");
    walk.Tap("playButton");
    walk.Count("resident_MiB_in_a_game", bench::ResidentMiB());
    walk.Tap("hintButton");
    walk.Tap("stock");
    walk.Tap("undoButton");
    walk.Screen("customization");
    walk.Tap("customizationButton");
    for (const auto* tab : {"tab1", "tab2", "tab3", "tab0"})
        walk.Tap(tab);
    walk.Tap("doneButton");
    const auto first = walk.TablePictures();
    const auto other = ChooseFaces(walk, "item1");
    const auto again = ChooseFaces(walk, "item0");
    walk.Count("table_pictures_MiB_first_style", first.mebibytes);
    walk.Count("table_pictures_MiB_other_style", other.mebibytes);
    walk.Count("table_pictures_MiB_first_style_again", again.mebibytes);
    walk.Count("pictures_released_with_the_first_style", static_cast<double>(first.Missing(other)));
    walk.Screen("menu");
    walk.Tap("backToMenuButton");
}

void Calendar(ScreenWalk& walk)
{
    walk.Screen("calendar");
    walk.Tap("dailyChallengeButton");
    walk.Tap("nextButton"); // the calendar's own tutorial, shown once
    walk.Tap("okButton");
    walk.Tap("prevMonthButton");
    walk.Tap("nextMonthButton");
    walk.Tap("day27");
    walk.Screen("game");
    walk.Tap("playButton");
    walk.Screen("calendar");
    walk.Tap("backToMenuButton"); // a daily deal goes back to its calendar
    walk.Screen("menu");
    walk.Tap("backToMainMenuButton");
}

void Tutorial(ScreenWalk& walk)
{
    walk.Screen("settings");
    walk.Tap("settingsButton");
    walk.Screen("tutorial");
    walk.Tap("howToPlay");
    walk.Drag("1h", "f0");
    walk.Screen("settings"); // leaving the tutorial opens the settings it was started from
    walk.Tap("backToMenuButton");
    walk.Screen("menu");
    walk.Tap("doneButton");
}

/// A deal chosen by its number on the menu. The number field keeps what was typed, and the driver has no
/// backspace, so the game is started afresh for every deal after the first.
void CustomDeal(ScreenWalk& walk, const std::string& seed, bool restart = true)
{
    if (restart)
        walk.Restart();
    walk.Tap("levelInput");
    walk.Type(seed);
    walk.Screen("game");
    walk.Tap("startCustomLevelButton");
}

/// Three wins: a worked line finished by auto-solve, then the test deal twice, the third win opening the
/// gift's reward window.
void Wins(ScreenWalk& walk)
{
    CustomDeal(walk, "821", false);
    walk.Play(WrittenMoves(QUORENDIL_TEST_DATA "/winnable.txt", "821"));
    walk.AutoSolve();
    walk.Screen("win window");
    walk.UntilWindow("WinWindow");
    walk.Rest();
    for (int won = 2; won <= 3; ++won)
    {
        CustomDeal(walk, "-13");
        walk.PlayTestDeal();
        walk.Screen(won == 3 ? "gift reward window" : "win window");
        walk.UntilWindow(won == 3 ? "GiftRewardWindow" : "WinWindow");
        walk.Rest();
    }
    walk.Tap("540,600"); // opens the box
    walk.Tap("collectButton");
    walk.Screen("menu");
    walk.Tap("mainMenuButton");
}

void NoMoreMoves(ScreenWalk& walk)
{
    CustomDeal(walk, "56");
    walk.Play(WrittenMoves(QUORENDIL_TEST_DATA "/hints.txt", "56", "none"));
    walk.Screen("no more moves window");
    walk.Tap("hintButton");
    walk.Tap("closeButton");
}

void EveryScreen(benchmark::State& state)
{
    for (auto _ : state)
    {
        ScreenWalk walk("1080x1920");
        Menu(walk);
        Table(walk);
        Calendar(walk);
        Tutorial(walk);
        Wins(walk);
        NoMoreMoves(walk);
        walk.Count("resident_MiB_most", bench::ResidentMiB("VmHWM:"));
        walk.Report(state);
    }
}
BENCHMARK(EveryScreen)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunDriven(argc, argv);
}
