#pragma once

#include "engine/core/Event.h"
#include "shell/windows/EndWindowNeeds.h"
#include "shell/windows/FadingWindow.h"

#include <memory>
#include <vector>

namespace engine
{
class Button;
class Text;
} // namespace engine

namespace game
{
class GameInfo;
}

namespace shell
{

/// The window shown when the hint search finds no useful move: replay the deal, take another, or go on.
class NoMoreMovesWindow final : public FadingWindow
{
public:
    static constexpr std::string_view WindowName = "NoMoreMovesWindow";

    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& mainGroup;
        engine::Text& descriptionText;
        engine::Text& continueButtonText;
        engine::Button& closeButton;
        engine::Button& newGameButton;
        engine::Button& replayButton;
    };

    NoMoreMovesWindow(engine::Node& node, EndWindowNeeds needs, Parts parts);

    /// The game it is about; given before every show.
    void Initialize(std::shared_ptr<game::GameInfo> gameInfo);

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    /// The close button too: the game goes on.
    void OnEscapeButton() override;

    engine::Task<> ReplayThisGame();
    engine::Task<> GoToNewGame();

protected:
    void Start() override;
    void OnBeginShow() override;

private:
    /// Whether the remote setting asks for a new deal rather than a winnable one.
    [[nodiscard]] bool NewDealWanted() const;
    void Click() const;

    EndWindowNeeds _needs;
    Parts _parts;
    std::shared_ptr<game::GameInfo> _gameInfo;
    bool _isDaily = false;
    std::vector<engine::Subscription> _clicks;
};

} // namespace shell
