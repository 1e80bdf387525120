/*
 * Keeps one background picture under this node: `Start` shows the active one and then listens for
 * applied items, and both ways end in `Apply`, which replaces the node made before.
 */
#include "shell/customization/GameBackgroundViewController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "shell/customization/CustomizationManager.h"

namespace shell
{

GameBackgroundViewController::GameBackgroundViewController(engine::Node& node, CustomizationManager& customization)
    : Component(node), _customization(customization)
{
}

void GameBackgroundViewController::Start()
{
    if (const auto* content = _customization.GetActiveBackgroundContent())
        Apply(content->backgroundTemplate);
    // The handler captures `this`; the subscription is kept in a member so that it lives with the
    // component. Items whose content is not a background fail the cast and change nothing.
    _applied = _customization.OnItemApplied.Subscribe([this](CustomizationItem& item) {
        if (const auto* content = dynamic_cast<const BackgroundCustomizationContent*>(item.content.get()))
            Apply(content->backgroundTemplate);
    });
}

/// The picture covers the container, which is laid out to cover the screen.
void GameBackgroundViewController::Apply(const BackgroundTemplate& backgroundTemplate)
{
    // There is nothing to destroy on the first call.
    if (_current)
        _current->Destroy();
    _current = &GetNode().AddChild("backgroundObject");
    _current->Rect().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
    _current->Rect().SetLocalScale({1, 1, 1});
    auto& image = _current->AddComponent<engine::Image>(backgroundTemplate.picture);
    image.SetRaycastTarget(false);
}

} // namespace shell
