#pragma once

namespace engine
{
class Localization;
class Log;
class Tasks;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace bridge
{
class Facade;
}

namespace game
{
class IInterstitials;
}

namespace shell
{

class IGameEntry;
class InputManager;
class ViewsManager;
class WindowsManager;

/// What the windows that end a game work with.
struct EndWindowNeeds
{
    engine::Tasks& tasks;
    engine::Tweens& tweens;
    engine::Localization& texts;
    WindowsManager& windows;
    ViewsManager& views;
    InputManager& input;
    IGameEntry* game;                 // none until the table is connected
    game::IInterstitials* ads;        // the ads provider; none: no advert
    bridge::Facade* bridge;           // the store review, the skipped-advert log, the analytics; none: offline
    foundation::AudioProvider* audio; // none: silent
};

} // namespace shell
