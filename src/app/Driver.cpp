/*
 * Turns lines of text into actions on the running game and JSON answers. `Run` reads the lines and
 * passes each to `Execute`, which times it, and `Dispatch` picks the handler by the first word and
 * gives it the rest of the line. Handlers check their arguments before they touch the game, and
 * those that post an event run frames before they answer. A monkey that reports a failure sets a
 * flag that ends `Run` and decides its exit code.
 */
#include "app/Driver.h"

#include "app/Monkey.h"
#include "app/NodeQuery.h"
#include "shell/startup/ProjectInstaller.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

namespace app
{

namespace
{

// Seconds of frame time. The failure text in `Driver::Settle` spells out the same number, so
// change both together.
constexpr double SettleLimit = 60;

using Json = nlohmann::ordered_json;

Json Failure(std::string error)
{
    return {{"ok", false}, {"error", std::move(error)}};
}

Json Success()
{
    return {{"ok", true}};
}

// Takes off the first word: "  tap 10,20" gives "tap" and "10,20". The word is a copy, but the
// rest is a view into the caller's text and is valid only as long as that is. Blank text gives two
// empty parts.
std::pair<std::string, std::string_view> SplitWord(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {"", ""};
    text.remove_prefix(start);
    const auto end = text.find(' ');
    const auto rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return {std::string(text.substr(0, end)), rest};
}

std::optional<glm::vec2> Point(std::string_view text)
{
    float x = 0;
    float y = 0;
    char comma = 0;
    std::istringstream stream{std::string(text)};
    // The text has to end after the second number, so "10,20" is a point while "10,20x" is not and
    // goes on to be looked up as a name.
    if (stream >> x >> comma >> y && comma == ',' && stream.peek() == EOF)
        return glm::vec2(x, y);
    return std::nullopt;
}

/// A whole number from the start of `text`, none if there is none or it is out of range.
template <typename Number>
std::optional<Number> Whole(std::string_view text)
{
    Number value{};
    std::istringstream stream{std::string(text)};
    // Only a space or the end may follow the number: "12 34" gives 12, and "12x" gives none.
    if (stream >> value && (stream.peek() == EOF || stream.peek() == ' '))
        return value;
    return std::nullopt;
}

} // namespace

Driver::Driver(const Startup& startup, engine::ILogSink& sink) : _run(startup, sink) {}

int Driver::Run(std::istream& input, std::ostream& output)
{
    std::string line;
    // The flag and the engine are tested before the next line is read, so no further input is
    // consumed once either ends the run. Empty lines get no answer, and `std::endl` flushes so
    // that a program at the other end of a pipe sees each answer at once.
    while (!_monkeyFailed && GetEngine().Running() && std::getline(input, line))
        if (!line.empty())
            output << "= " << Execute(line).dump() << std::endl;
    _run.Quit();
    return _monkeyFailed ? 1 : 0;
}

Json Driver::Execute(std::string_view line)
{
    const auto start = std::chrono::steady_clock::now();
    const auto [command, rest] = SplitWord(line);
    auto answer = GetEngine().Running() ? Dispatch(command, rest) : Failure("the game has quit");
    // Asked again because the command itself may have made the game quit. The flush falls within
    // the measured time.
    if (GetEngine().Running())
        GetEngine().Files().Flush(); // a script that reads the data folder next finds what the command wrote
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The ordered JSON keeps the order of insertion, so "ok" and "ms" lead every answer. Each
    // handler has to supply "ok", and the time is rounded to hundredths: 12.3456 becomes 12.35.
    Json ordered{{"ok", answer["ok"]}, {"ms", std::round(took.count() * 100) / 100}};
    for (auto& [key, value] : answer.items())
        if (key != "ok")
            ordered[key] = value;
    return ordered;
}

Json Driver::Dispatch(const std::string& command, std::string_view rest)
{
    using Handler = Answer (Driver::*)(std::string_view);
    // A new command needs a row here besides its method; a word without a row is answered as
    // unknown.
    static const std::map<std::string, Handler, std::less<>> commands{
        {"wait", &Driver::Wait},     {"settle", &Driver::Settle}, {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},     {"type", &Driver::Type},     {"back", &Driver::Back},
        {"focus", &Driver::Focus},   {"pause", &Driver::Pause},   {"nodes", &Driver::Nodes},
        {"state", &Driver::State},   {"shot", &Driver::Shot},     {"monkey", &Driver::Monkey},
        {"native", &Driver::Native},
    };
    if (const auto found = commands.find(command); found != commands.end())
        return (this->*found->second)(rest);
    return Failure("unknown command \"" + command + "\"");
}

/// The plug-in calls the game; the game's answer goes back under the name "answer".
Json Driver::Native(std::string_view rest)
{
    const auto [method, data] = SplitWord(rest);
    if (method.empty())
        return Failure("native takes an operation name");
    Game().Shell().CallGameFromPlugIn(method, std::string(data), "answer");
    Game().RunFrame();
    return Success();
}

Json Driver::Type(std::string_view rest)
{
    Game().Events().Type(std::string(rest));
    Game().RunFrame();
    return Success();
}

Json Driver::Back(std::string_view)
{
    Game().Events().Back();
    Game().RunFrame();
    return Success();
}

Json Driver::Nodes(std::string_view)
{
    const auto query = Game().Nodes();
    return {{"ok", true}, {"nodes", query.Nodes()}, {"pictures", query.Pictures()}};
}

Json Driver::Wait(std::string_view rest)
{
    double seconds = 0;
    std::istringstream stream{std::string(rest)};
    if (!(stream >> seconds) || seconds < 0)
        return Failure("wait takes a number of seconds");
    // Part of a frame counts as a whole one: 0.51 s is 30.6 frames and runs 31. The tiny
    // subtraction keeps a rounding error just above a whole number from adding a frame, and 0 s
    // runs none.
    Game().RunFrames(static_cast<int>(std::ceil(seconds / DrivenGame::FrameSeconds - 1e-9)));
    return Success();
}

Json Driver::Settle(std::string_view)
{
    if (Game().Settle(SettleLimit))
        return Success();
    return Failure("still moving after 60 s of frame time");
}

std::optional<glm::vec2> Driver::Target(std::string_view target)
{
    // Coordinates are tried first, so text that reads as a point is never looked up as a name.
    // Either kind is refused if it lies off the screen.
    auto point = Point(target);
    if (!point)
        point = Game().Target(target);
    if (!point || !Game().OnScreen(*point))
        return std::nullopt;
    return point;
}

Json Driver::Tap(std::string_view rest)
{
    const auto target = SplitWord(rest).first;
    const auto point = Target(target);
    if (!point)
        return Failure("\"" + target + "\" is not on screen");
    Game().Tap(*point);
    return Success();
}

Json Driver::Drag(std::string_view rest)
{
    const auto [from, more] = SplitWord(rest);
    const auto to = SplitWord(more).first;
    // Both ends are resolved before the press, so an unknown one leaves no touch half done. The
    // end point is where the target was before the drag began.
    const auto start = Target(from);
    const auto end = Target(to);
    if (!start)
        return Failure("\"" + from + "\" is not on screen");
    if (!end)
        return Failure("\"" + to + "\" is not on screen");
    Game().Drag(*start, *end);
    return Success();
}

Json Driver::Focus(std::string_view rest)
{
    return Switch(rest, "focus", [this](bool on) { Game().Events().Focus(on); });
}

Json Driver::Pause(std::string_view rest)
{
    return Switch(rest, "pause", [this](bool on) { Game().Events().Pause(on); });
}

Json Driver::Switch(std::string_view rest, const std::string& command, const std::function<void(bool)>& turn)
{
    const auto word = SplitWord(rest).first;
    if (word != "on" && word != "off")
        return Failure(command + " takes on or off");
    // Anything but the two words has been refused by now, so a typing error can't be taken for
    // "off".
    turn(word == "on");
    Game().RunFrame();
    return Success();
}

Json Driver::Shot(std::string_view rest)
{
    // The name is a single word, so a path with a space in it is cut at the space.
    const auto file = SplitWord(rest).first;
    if (file.empty())
        return Failure("shot takes a file name");
    Game().DrawChanges();
    if (!Game().Screen().Save(file))
        return Failure("cannot write " + file);
    return Success();
}

Json Driver::State(std::string_view)
{
    return Game().State();
}

Json Driver::Monkey(std::string_view rest)
{
    const auto [seedText, more] = SplitWord(rest);
    const auto seed = Whole<std::uint64_t>(seedText);
    const auto count = Whole<std::int64_t>(more);
    if (!seed || !count || *count < 0)
        return Failure("monkey takes a seed and a number of events");
    auto report = app::Monkey(_run, *seed).Play(*count);
    // Only `Run` acts on this flag; a caller of `Execute` sees the failure in the report and can
    // go on sending commands.
    _monkeyFailed = !report["ok"].get<bool>();
    return report;
}

} // namespace app
