/*
 * Clones a mask by building a new one, having no fields to copy.
 */
#include "engine/ui/RectMask.h"

namespace engine
{

std::unique_ptr<Component> RectMask::CloneTo(Node& target, const CloneMap&) const
{
    return std::make_unique<RectMask>(target);
}

} // namespace engine
