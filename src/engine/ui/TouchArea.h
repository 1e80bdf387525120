#pragma once

#include "engine/ui/Graphic.h"

namespace engine
{

/// An invisible raycast target: gives a control a touch area larger than its picture.
class TouchArea final : public Graphic
{
public:
    using Graphic::Graphic;
    void Paint(Painter&) override {}
    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;
};

} // namespace engine
