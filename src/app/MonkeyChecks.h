#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace game
{
class ICardContainer;
}

namespace app
{

class DrivenGame;
class ErrorWatch;

/// What must hold of the running game, as the monkey checks it. Each check answers what is wrong, or nothing.
class MonkeyChecks
{
public:
    /// After every event: while a game is on the table its piles hold the 52 cards once each and its score is
    /// not below 0; the log holds no error; a saved game, if there is one, loads and passes its own check.
    [[nodiscard]] static std::optional<std::string> AfterEvent(DrivenGame& game, const ErrorWatch& errors);
    /// Once the game is at rest: touches reach the screen and some control takes them, a view or a window
    /// shows, and each card lies where its pile puts it, with the face its pile gives it.
    [[nodiscard]] static std::optional<std::string> AtRest(DrivenGame& game);

private:
    [[nodiscard]] static std::optional<std::string> CardsWhole(DrivenGame& game);
    [[nodiscard]] static std::optional<std::string> SavedGameLoads(DrivenGame& game);
    [[nodiscard]] static std::optional<std::string> InputAccepted(DrivenGame& game);
    [[nodiscard]] static std::optional<std::string> ScreenShowing(DrivenGame& game);
    [[nodiscard]] static std::optional<std::string> CardsInPlace(DrivenGame& game);
    [[nodiscard]] static std::optional<std::string> CardInPlace(game::ICardContainer& pile, std::size_t index);
};

} // namespace app
