#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace game
{
class GameInfo;
}

namespace app
{

/// The monkey's counts: events by kind, the screens, windows and overlay views it saw and how often it reached
/// each, and the games started, continued and won, by where their deals came from.
class MonkeyTally
{
public:
    void Event(const std::string& kind) { ++_events[kind]; }
    /// Counts the screen, the windows and the overlay view showing after an event, and each that was not
    /// showing after the last one as reached. A win window that opens wins the last game, if nothing else has.
    void Screens(const nlohmann::ordered_json& state);
    /// Follows the running game: a new record is a started (or continued) game, and one whose cards have all
    /// come home is won, once.
    void Game(const std::shared_ptr<game::GameInfo>& running, bool allHome);

    [[nodiscard]] nlohmann::ordered_json Report() const;

private:
    struct Games
    {
        std::int64_t started = 0;
        std::int64_t continued = 0;
        std::int64_t won = 0;
    };

    std::map<std::string, std::int64_t> _events;
    std::map<std::string, std::int64_t> _screens;
    std::map<std::string, std::int64_t> _reached;
    std::set<std::string> _showing;
    void Won();

    std::weak_ptr<game::GameInfo> _lastGame;
    std::string _lastSource = "none";
    bool _lastWon = false;
    std::map<std::string, Games> _games;
};

} // namespace app
