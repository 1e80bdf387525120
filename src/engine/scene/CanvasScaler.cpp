#include "engine/scene/CanvasScaler.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

#include <cmath>

namespace engine
{

CanvasScaler::CanvasScaler(Node& node, glm::vec2 referenceResolution, float match)
    : Component(node), _reference(referenceResolution), _match(match)
{
}

void CanvasScaler::SetReferenceResolution(glm::vec2 value)
{
    _reference = value;
    GetNode().World().FitCanvases();
}

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    _match = value;
    GetNode().World().FitCanvases();
}

float CanvasScaler::ScaleFactor(glm::vec2 screenSize) const
{
    if (screenSize.x <= 0 || screenSize.y <= 0)
        return 1;
    // Blending the logarithms keeps a screen twice as wide and half as high at the same scale for match 0.5.
    const float byWidth = std::log2(screenSize.x / _reference.x);
    const float byHeight = std::log2(screenSize.y / _reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * _match);
}

std::unique_ptr<Component> CanvasScaler::CloneTo(Node& target, const CloneMap&) const
{
    return std::make_unique<CanvasScaler>(target, _reference, _match);
}

} // namespace engine
