#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace shell
{

class CustomizationManager;
struct BackgroundTemplate;

/// The table's background: on its first frame and whenever a background is chosen, the old one goes and a
/// copy of the chosen template is made under this container.
class GameBackgroundViewController final : public engine::Component
{
public:
    GameBackgroundViewController(engine::Node& node, CustomizationManager& customization);

    [[nodiscard]] engine::Node* Current() const { return _current; }

protected:
    void Start() override;

private:
    void Apply(const BackgroundTemplate& backgroundTemplate);

    CustomizationManager& _customization;
    engine::Node* _current = nullptr;
    engine::Subscription _applied;
};

} // namespace shell
