#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace game
{
class GameInfo;
}

namespace app
{

/// The monkey's counts: events by kind, the screens and windows it saw, and the games started, continued and won.
class MonkeyTally
{
public:
    void Event(const std::string& kind) { ++_events[kind]; }
    /// Counts the screen and the windows showing after an event; a win window that has just opened is a won game.
    void Screens(const nlohmann::ordered_json& state);
    /// Follows the running game: a new record is a started (or continued) game.
    void Game(const std::shared_ptr<game::GameInfo>& running);

    [[nodiscard]] nlohmann::ordered_json Report() const;

private:
    std::map<std::string, std::int64_t> _events;
    std::map<std::string, std::int64_t> _screens;
    std::weak_ptr<game::GameInfo> _lastGame;
    bool _winShown = false;
    std::int64_t _started = 0;
    std::int64_t _continued = 0;
    std::int64_t _won = 0;
};

} // namespace app
