#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine
{
class Scenes;
}

namespace game
{

class IBackgroundContent;

/// Shows the active table background under its container, and replaces it when another one is applied.
class GameBackgroundViewController final : public engine::Component
{
public:
    GameBackgroundViewController(engine::Node& node, engine::Scenes& scenes, IBackgroundContent& content,
                                 engine::Node& container);

protected:
    void Start() override;

private:
    void ApplyBackground();

    engine::Scenes& _scenes;
    IBackgroundContent& _content;
    engine::Node& _container;
    engine::Handle<engine::Node> _background; // the container may go first
    engine::Subscription _applied;
};

} // namespace game
