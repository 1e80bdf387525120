/*
 * Builds a scene's root with zero size and its pivot at the lower-left corner.
 */
#include "engine/scene/Scene.h"

namespace engine
{

Scene::Scene(Scenes& scenes, std::string name) : _name(std::move(name)), _root(std::make_unique<Node>(scenes, _name))
{
    _root->Rect().SetSizeDelta({0, 0}).SetPivot({0, 0});
}

} // namespace engine
