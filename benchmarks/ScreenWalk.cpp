/*
 * Walks the whole game by sending presses, moves, releases and typed text to its event source and
 * running it frame by frame. The actions go through Frame, which times a frame and books it under
 * the current screen, and most end in Rest, which runs on until the game settles. A screen should
 * therefore be named before the tap that opens it, or its first frames are booked under the one
 * before. Report turns the books into counters at the end.
 */
#include "ScreenWalk.h"

#include "engine/core/Engine.h"
#include "shell/startup/ProjectInstaller.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace bench
{

namespace
{

using Json = nlohmann::ordered_json;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int CardsInDeck = 52;
constexpr double SplashSeconds = 60; // the splash waits for the loading on the workers

/// `X,Y` in screen pixels, or none.
std::optional<glm::vec2> Point(const std::string& text)
{
    float x = 0;
    float y = 0;
    if (std::sscanf(text.c_str(), "%f,%f", &x, &y) == 2 && text.find(',') != std::string::npos)
        return glm::vec2(x, y);
    return std::nullopt;
}

/// A face-up card's rank and suit letter as the driver writes it (`10h`); a rank of 0 for a face-down one.
std::pair<int, char> RankAndSuit(const std::string& card)
{
    if (card.empty() || card.front() == '-')
        return {0, ' '};
    // std::stoi stops at the first letter, so `10h` gives 10 and 'h'.
    return {std::stoi(card), card.back()};
}

// A foundation absent from the state counts as empty.
int CardsOnFoundations(const Json& piles)
{
    int count = 0;
    for (int i = 0; i < 4; ++i)
        count += static_cast<int>(piles.value("f" + std::to_string(i), Json::array()).size());
    return count;
}

/// The first face-up top card that goes onto its foundation next, or none.
std::optional<std::string> FittingCard(const Json& piles)
{
    std::map<char, int> heights;
    for (int i = 0; i < 4; ++i)
        for (const auto& card : piles["f" + std::to_string(i)])
            heights[RankAndSuit(card.get<std::string>()).second] = RankAndSuit(card.get<std::string>()).first;
    for (const auto& [pile, cards] : piles.items())
    {
        if (pile.front() == 'f' || pile == "stock" || cards.empty())
            continue;
        const auto top = cards.back().get<std::string>();
        const auto [rank, suit] = RankAndSuit(top);
        // A suit not begun has height 0, so its ace fits; a face-down card has rank 0 and is ruled
        // out first.
        if (rank > 0 && rank == heights[suit] + 1)
            return top;
    }
    return std::nullopt;
}

// Takes a copy to sort, so the booked frames keep their order. A share of 1 gives the slowest, and
// an empty list gives 0.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

} // namespace

std::size_t ScreenWalk::Pictures::Missing(const Pictures& other) const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(names, [&](const auto& name) { return !other.names.contains(name); }));
}

ScreenWalk::ScreenWalk(const std::string& screen) : _run(StartupIn(FreshFolder("screens"), screen), _sink)
{
    Rest(SplashSeconds);
}

void ScreenWalk::Frame()
{
    auto& game = _run.Game();
    // Unmeasured frames are neither drawn nor booked, which makes the long stretches of a test
    // deal cheap.
    if (!_measuring)
        return game.RunFrame();
    const auto start = std::chrono::steady_clock::now();
    game.RunFrame();
    const auto ran = std::chrono::steady_clock::now();
    game.DrawChanges();
    // LastWait is in seconds. A run of 12 ms with a wait of 0.008 gives 4 ms of its own, and 10 ms
    // of drawing makes the total 14.
    const double own = Milliseconds(ran - start).count() - game.LastWait() * 1000;
    const double total = own + Milliseconds(std::chrono::steady_clock::now() - ran).count();
    // Asked after the last clock reading, so that querying the game's state is not charged to the
    // frame.
    const auto booking = Booking();
    auto& booked = _booked[booking];
    booked.frames.push_back(total);
    booked.slowestOwn = std::max(booked.slowestOwn, own);
    if (booking == "win animation")
        _winFrames.push_back(own);
}

std::string ScreenWalk::Booking()
{
    if (!_run.Game().Shell().StartupFinished())
        return "splash";
    return Ending() ? "win animation" : _screen;
}

/// The deal is won, and no window shows yet: its cards are on their way off the table.
bool ScreenWalk::Ending()
{
    const auto state = _run.Game().State();
    // The piles come last, so they are read only while the table shows.
    return state["view"] == "Game" && state["windows"].empty() && CardsOnFoundations(state["piles"]) == CardsInDeck;
}

void ScreenWalk::Screen(std::string name)
{
    if (name != _screen)
        std::fprintf(stderr, "%s (resident %.1f MiB, at most %.1f MiB; pictures %.1f MiB)\n", name.c_str(),
                     ResidentMiB(), ResidentMiB("VmHWM:"), TablePictures().mebibytes);
    _screen = std::move(name);
}

std::string ScreenWalk::Described()
{
    auto state = _run.Game().State();
    state.erase("piles");
    return _screen + ", " + state.dump();
}

void ScreenWalk::Restart()
{
    _run.Restart(app::DriverClock::FirstSeed);
    Screen("menu");
    Rest(SplashSeconds);
}

// Rest means two quiet frames in a row; a busy one starts the count again. The limit is counted in
// the game's frame time, not in real time.
void ScreenWalk::Rest(double seconds)
{
    auto& game = _run.Game();
    auto& engine = game.GetEngine();
    int quiet = 0;
    for (double waited = 0; waited < seconds && quiet < 2; waited += app::DrivenGame::FrameSeconds)
    {
        // Taken before the frame, so that a change made by the frame itself shows.
        const auto version = engine.GetScenes().VisualVersion();
        Frame();
        // A higher count with `true` is taken to mean that endless tweens run; then a changing
        // picture no longer speaks against rest, though AtRest still has to agree.
        const bool onlyDecoration = engine.GetTweens().Count(true) > engine.GetTweens().Count();
        const bool still = game.AtRest() && (engine.GetScenes().VisualVersion() == version || onlyDecoration);
        quiet = still ? quiet + 1 : 0;
    }
    // Only a note on the standard error: the walk goes on from wherever the game is.
    if (quiet < 2)
        std::fprintf(stderr, "  %s: not at rest after %.0f s\n", _screen.c_str(), seconds);
}

glm::vec2 ScreenWalk::Located(const std::string& target)
{
    auto point = Point(target);
    if (!point)
        point = _run.Game().Target(target);
    if (!point || !_run.Game().OnScreen(*point))
        throw std::runtime_error("\"" + target + "\" is not on screen: " + Described());
    return *point;
}

void ScreenWalk::Tap(const std::string& target)
{
    const auto point = Located(target);
    // Press and release each get a frame of their own, so the game sees two separate steps.
    _run.Game().Events().Press(point);
    Frame();
    _run.Game().Events().Release(point);
    Frame();
    Rest();
}

void ScreenWalk::Drag(const std::string& from, const std::string& to)
{
    constexpr int steps = 12;
    // Both ends are found before the press, since the card moves once it is held.
    const auto start = Located(from);
    const auto end = Located(to);
    _run.Game().Events().Press(start);
    Frame();
    for (int i = 1; i <= steps; ++i)
    {
        // The twelfth step has a share of 1 and lands exactly on the end, where the release
        // follows.
        _run.Game().Events().Move(glm::mix(start, end, static_cast<float>(i) / steps));
        Frame();
    }
    _run.Game().Events().Release(end);
    Frame();
    Rest();
}

void ScreenWalk::Type(const std::string& text)
{
    _run.Game().Events().Type(text);
    Frame();
}

// A move must not be empty, and any that does not start with 'S' needs a '>' between card and
// pile. A plain `S` is one tap.
void ScreenWalk::Play(const std::vector<std::string>& moves)
{
    for (const auto& move : moves)
    {
        if (move.front() == 'S')
        {
            for (int i = 0, taps = move.size() > 1 ? std::stoi(move.substr(1)) : 1; i < taps; ++i)
                Tap("stock");
            continue;
        }
        const auto arrow = move.find('>');
        Drag(move.substr(0, arrow), move.substr(arrow + 1));
    }
}

// Reads the state afresh before every move and gives up after 400. Measuring is on again on both
// ways out, so the caller's next frames are booked.
void ScreenWalk::PlayTestDeal()
{
    for (int move = 0; move < 400; ++move)
    {
        const auto state = _run.Game().State();
        const int home = CardsOnFoundations(state["piles"]);
        const bool over = state["view"] != "Game" || !state["windows"].empty() || home == CardsInDeck;
        // The table's frames are measured in the first game: here only the last card's, which starts the end.
        _measuring = over || home == CardsInDeck - 1;
        if (over)
            return;
        const auto card = FittingCard(state["piles"]);
        Tap(card ? *card : "stock");
    }
    _measuring = true;
    throw std::runtime_error("the test deal was not won");
}

void ScreenWalk::AutoSolve()
{
    Tap("autoSolveButton");
}

void ScreenWalk::UntilWindow(const std::string& window)
{
    // At most 1,800 frames; a window already open returns before any frame is run.
    for (int frame = 0; frame < 60 * 30; ++frame)
    {
        const auto windows = _run.Game().State()["windows"];
        if (std::ranges::find(windows, Json(window)) != windows.end())
            return;
        Frame();
    }
    throw std::runtime_error("no " + window + " after 30 s: " + Described());
}

ScreenWalk::Pictures ScreenWalk::TablePictures()
{
    auto& pictures = _run.Game().GetEngine().GetPictures();
    Pictures loaded;
    for (const auto& name : pictures.Names())
        if (pictures.IsLoaded(name))
            if (const auto sprite = pictures.Get(name); sprite && sprite->texture)
            {
                const auto size = sprite->texture->Size();
                loaded.names.insert(name);
                // Four bytes a pixel: 1024 by 1024 makes 4 MiB. The cast comes first, so the
                // product is worked out in double and cannot overflow an int.
                loaded.mebibytes += static_cast<double>(size.x) * size.y * 4 / (1 << 20);
            }
    return loaded;
}

void ScreenWalk::Report(benchmark::State& state) const
{
    for (const auto& [screen, booked] : _booked)
    {
        state.counters["slowest_ms " + screen] = Percentile(booked.frames, 1);
        state.counters["median_ms " + screen] = Percentile(booked.frames, 0.5);
        state.counters["slowest_own_ms " + screen] = booked.slowestOwn;
        state.counters["frames " + screen] = static_cast<double>(booked.frames.size());
    }
    state.counters["win_animation_median_ms"] = Percentile(_winFrames, 0.5);
    state.counters["win_animation_p99_ms"] = Percentile(_winFrames, 0.99);
    // Written after the screens' figures, so a count of the same name would replace one of them.
    for (const auto& [name, value] : _counts)
        state.counters[name] = value;
    state.counters["game_errors"] = _sink.Errors();
}

} // namespace bench
