/*
 * Cloning creates a new area on the target node and passes this one to CopyGraphic.
 */
#include "engine/ui/TouchArea.h"

namespace engine
{

std::unique_ptr<Component> TouchArea::CloneTo(Node& target, const CloneMap&) const
{
    auto copy = std::make_unique<TouchArea>(target);
    copy->CopyGraphic(*this);
    return copy;
}

} // namespace engine
