#include "app/TitleScreen.h"

#include "engine/core/Log.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

namespace app
{

TitleScreen::TitleScreen(engine::Node& button, const Needs& needs) : Component(button), _needs(needs) {}

void TitleScreen::Start()
{
    _needs.log.Debug("title screen shown, play button at {} of the height", PlayButtonFromTop);
}

void TitleScreen::Update(const engine::FrameTime&)
{
    if (_needs.input.BackReleased())
        _needs.application.Quit();
}

void TitleScreen::OnPointerDown(const engine::PointerEventData&)
{
    ShowPressed(true);
}

void TitleScreen::OnPointerUp(const engine::PointerEventData&)
{
    ShowPressed(false);
}

void TitleScreen::OnPointerClick(const engine::PointerEventData&)
{
    _needs.log.Debug("{} clicked", GetNode().Name());
}

void TitleScreen::ShowPressed(bool pressed)
{
    auto* image = GetNode().GetComponent<engine::Image>();
    const char* picture = pressed ? "UI/ButtonGoldPressed" : "UI/ButtonGold";
    if (image && _needs.pictures.Has(picture))
        image->SetSprite(_needs.pictures.Get(picture));
    else if (image)
        image->SetColor(pressed ? glm::vec4(0.85f, 0.62f, 0.16f, 1) : glm::vec4(0.97f, 0.75f, 0.25f, 1));
}

} // namespace app
