#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <memory>

namespace foundation
{

/// A bare click source: a click on its node raises `OnClick`.
class SimpleClickButton final : public engine::Component, public engine::IPointerClickHandler
{
public:
    using Component::Component;

    engine::Event<> OnClick;

    void OnPointerClick(const engine::PointerEventData&) override { OnClick.Raise(); }

    /// A copy for a pooled item view; its subscribers stay with the original.
    [[nodiscard]] std::unique_ptr<Component> CloneTo(engine::Node& target, const engine::CloneMap&) const override
    {
        return std::make_unique<SimpleClickButton>(target);
    }
};

} // namespace foundation
