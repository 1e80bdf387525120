#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine
{
class Application;
class Engine;
class Button;
class Fonts;
class Input;
class Log;
class Pictures;
class Scenes;
class Tweens;
} // namespace engine

namespace app
{

/// The screen that greets the player: the felt, the game's logo, and the play button. The back key leaves the game.
class TitleScreen final : public engine::Component
{
public:
    static constexpr const char* SceneName = "Title";
    /// Where the play button's centre lies, as a share of the screen's height from the top.
    static constexpr float PlayButtonFromTop = 0.64f;

    struct Needs
    {
        engine::Pictures& pictures;
        engine::Fonts& fonts;
        engine::Input& input;
        engine::Tweens& tweens;
        engine::Application& application;
        engine::Log& log;
    };

    /// Registers the title scene's builder (in TitleScreenLayout.cpp) and loads the scene.
    static void Open(engine::Engine& engine);

    TitleScreen(engine::Node& node, const Needs& needs, engine::Button& play, engine::Node& logo);

protected:
    void Start() override;
    void Update(const engine::FrameTime& time) override;

private:
    void Play();

    Needs _needs;
    engine::Button& _play;
    engine::Node& _logo;
    engine::Subscription _playClicked;
};

} // namespace app
