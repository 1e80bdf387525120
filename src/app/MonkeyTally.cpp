/*
 * Builds its counts by comparing each snapshot with the one before: Screens compares the names
 * showing, Game the running record. Both can notice a win and pass it to Won, which credits the
 * game that Game saw last and counts it once. Report adds up the totals from the counts by source.
 */
#include "app/MonkeyTally.h"

#include "game/model/GameInfo.h"

#include <array>

namespace app
{

namespace
{

// Compares ownership, not addresses, so it also holds once the known record has expired: a new
// record at a reused address still counts as different.
bool Same(const std::weak_ptr<game::GameInfo>& known, const std::shared_ptr<game::GameInfo>& running)
{
    return !known.owner_before(running) && !running.owner_before(known);
}

std::string SourceName(game::GameSource source)
{
    static constexpr std::array<const char*, 5> names{"random", "winning", "predefined", "daily", "tutorial"};
    const auto index = static_cast<std::size_t>(source);
    // A value outside the list, a negative one included since it turns huge in the cast, becomes
    // "unknown" instead of reading past the end.
    return index < names.size() ? names[index] : "unknown";
}

} // namespace

void MonkeyTally::Screens(const nlohmann::ordered_json& state)
{
    // A set, so that a name showing twice at once counts once.
    std::set<std::string> showing{state["view"].is_null() ? "none" : state["view"].get<std::string>()};
    for (const auto& window : state["windows"])
        showing.insert(window.get<std::string>());
    if (state["overlay"].is_string())
        showing.insert(state["overlay"].get<std::string>());
    for (const auto& name : showing)
    {
        ++_screens[name];
        // A window open over three snapshots adds three to _screens but one to _reached.
        if (_showing.contains(name))
            continue;
        ++_reached[name];
        if (name == "WinWindow" || name == "TutorialWinWindow")
            Won();
    }
    _showing = std::move(showing);
}

void MonkeyTally::Game(const std::shared_ptr<game::GameInfo>& running, bool allHome)
{
    // The last game stays remembered, so a win window seen later can still be credited to it.
    if (!running)
        return;
    if (!Same(_lastGame, running))
    {
        _lastGame = running;
        _lastSource = SourceName(running->gameSource);
        _lastWon = false;
        auto& games = _games[_lastSource];
        ++(running->gameStartType == game::GameStartType::Continue ? games.continued : games.started);
    }
    if (allHome)
        Won();
}

void MonkeyTally::Won()
{
    if (!_lastWon)
        ++_games[_lastSource].won;
    _lastWon = true;
}

nlohmann::ordered_json MonkeyTally::Report() const
{
    Games all;
    auto bySource = nlohmann::ordered_json::object();
    for (const auto& [source, games] : _games)
    {
        all.started += games.started;
        all.continued += games.continued;
        all.won += games.won;
        bySource[source] = {{"started", games.started}, {"continued", games.continued}, {"won", games.won}};
    }
    return {
        {"events", _events},
        {"screens", _screens},
        {"reached", _reached},
        {"games", {{"started", all.started}, {"continued", all.continued}, {"won", all.won}, {"bySource", bySource}}}};
}

} // namespace app
