/*
 * Builds picture names under fixed folders and looks them up in the engine's pictures, and
 * supplies one constant win path.
 */
#include "shell/table/DefaultCustomization.h"

#include "engine/resources/Pictures.h"
#include "game/end/LinePathEndAnimation.h"

namespace shell
{

std::shared_ptr<const engine::Sprite> DefaultCustomization::Face(std::string_view shortSpriteName) const
{
    // The name is appended as it stands, so it must match a picture's name within the classic
    // folder.
    return _pictures.Get("Cards/Classic/" + std::string(shortSpriteName));
}

std::shared_ptr<const engine::Sprite> DefaultCustomization::Back() const
{
    return _pictures.Get("Backs/Default");
}

/// The cards circle a square around the table's centre.
game::WinAnimationChoice DefaultCustomization::GetRandomActiveCardsWinAnimation()
{
    // The corners lie at 250 and -250 on both axes, giving sides of 500.
    return {"Square", std::make_shared<game::LinePathEndAnimation>(
                          std::vector<glm::vec2>{{-250, 250}, {250, 250}, {250, -250}, {-250, -250}})};
}

} // namespace shell
