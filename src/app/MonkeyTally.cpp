#include "app/MonkeyTally.h"

#include "game/model/GameInfo.h"

namespace app
{

namespace
{

constexpr const char* WinWindow = "WinWindow";

bool Same(const std::weak_ptr<game::GameInfo>& known, const std::shared_ptr<game::GameInfo>& running)
{
    return !known.owner_before(running) && !running.owner_before(known);
}

} // namespace

void MonkeyTally::Screens(const nlohmann::ordered_json& state)
{
    ++_screens[state["view"].is_null() ? "none" : state["view"].get<std::string>()];
    bool winShown = false;
    for (const auto& window : state["windows"])
    {
        ++_screens[window.get<std::string>()];
        winShown = winShown || window == WinWindow;
    }
    if (winShown && !_winShown)
        ++_won;
    _winShown = winShown;
}

void MonkeyTally::Game(const std::shared_ptr<game::GameInfo>& running)
{
    if (!running || Same(_lastGame, running))
        return;
    _lastGame = running;
    ++(running->gameStartType == game::GameStartType::Continue ? _continued : _started);
}

nlohmann::ordered_json MonkeyTally::Report() const
{
    return {{"events", _events},
            {"screens", _screens},
            {"games", {{"started", _started}, {"continued", _continued}, {"won", _won}}}};
}

} // namespace app
