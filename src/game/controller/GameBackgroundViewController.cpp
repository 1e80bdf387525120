/*
 * Keeps one background instance under the container, replacing it whenever the content reports
 * that a background was applied.
 */
#include "game/controller/GameBackgroundViewController.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "game/controller/IBackgroundContent.h"

namespace game
{

GameBackgroundViewController::GameBackgroundViewController(engine::Node& node, engine::Scenes& scenes,
                                                           IBackgroundContent& content, engine::Node& container)
    : Component(node), _scenes(scenes), _content(content), _container(container)
{
}

void GameBackgroundViewController::Start()
{
    // Built once by hand, so the table has a background before the first event arrives.
    ApplyBackground();
    _applied = _content.OnBackgroundApplied().Subscribe([this] { ApplyBackground(); });
}

void GameBackgroundViewController::ApplyBackground()
{
    if (auto* old = _background.Get())
        old->Destroy();
    // The template is asked for anew each time, so the instance follows what the content holds
    // now.
    auto* background = _scenes.Instantiate(_content.BackgroundTemplate(), _container);
    if (background)
        background->Rect().SetLocalScale(glm::vec3(1));
    _background = background;
}

} // namespace game
