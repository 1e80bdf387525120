#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine
{
class Application;
class Image;
class Log;
class Pictures;
class Scenes;
class Fonts;
class Input;
} // namespace engine

namespace app
{

/// The screen that greets the player: the felt, the name of the game over a fan of aces, and the play button.
/// The back key leaves the game.
class TitleScreen final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler
{
public:
    static constexpr const char* SceneName = "Title";
    /// Where the play button's centre lies, as a share of the screen's height from the top.
    static constexpr float PlayButtonFromTop = 0.64f;

    /// Registers the title scene's builder with the scenes.
    struct Needs
    {
        engine::Pictures& pictures;
        engine::Fonts& fonts;
        engine::Input& input;
        engine::Application& application;
        engine::Log& log;
    };

    /// Registers the title scene's builder (in TitleScreenLayout.cpp) with the scenes.
    static void Register(engine::Scenes& scenes, const Needs& needs);

    /// Sits on the play button, whose image it swaps while the button is held.
    TitleScreen(engine::Node& button, const Needs& needs);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Start() override;
    void Update(const engine::FrameTime& time) override;

private:
    void ShowPressed(bool pressed);

    Needs _needs;
};

} // namespace app
