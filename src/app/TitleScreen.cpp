/*
 * Brings the built title screen to life: starting it hooks up the play button and sets the logo's
 * entrance going, and each update turns a released back key into a request to quit.
 */
#include "app/TitleScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/services/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/NodeTweens.h"

namespace app
{

TitleScreen::TitleScreen(engine::Node& node, const Needs& needs, engine::Button& play, engine::Node& logo)
    : Component(node), _needs(needs), _play(play), _logo(logo)
{
}

void TitleScreen::Start()
{
    _playClicked = _play.OnClick.Subscribe([this] { Play(); });
    // The logo grows into place as it fades in.
    if (auto* graphic = _logo.GetComponent<engine::Graphic>())
    {
        // Hidden first, so the fade runs from 0 to 1. The text logo has no graphic on its own node
        // and only grows.
        graphic->SetAlpha(0);
        engine::Fade(_needs.tweens, *graphic, 1, 0.5);
    }
    // Set before the tween starts, so the growth runs from 0.6 to 1.
    _logo.Rect().SetLocalScale({0.6f, 0.6f, 1});
    engine::Scale(_needs.tweens, _logo.Rect(), 1, 0.5).SetEase(engine::Ease::OutBack);
    _needs.log.Debug("title screen shown, play button at {} of the height", PlayButtonFromTop);
}

void TitleScreen::Update(const engine::FrameTime&)
{
    if (_needs.input.BackReleased())
        _needs.application.Quit();
}

void TitleScreen::Play()
{
    _needs.log.Debug("{} clicked", _play.GetNode().Name());
    engine::PunchScale(_needs.tweens, _play.Rect(), {0.08f, 0.08f, 0}, 0.3, 6);
}

} // namespace app
