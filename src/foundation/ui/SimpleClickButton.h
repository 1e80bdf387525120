#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace foundation
{

/// A bare click source: a click on its node raises `OnClick`.
class SimpleClickButton final : public engine::Component, public engine::IPointerClickHandler
{
public:
    using Component::Component;

    engine::Event<> OnClick;

    void OnPointerClick(const engine::PointerEventData&) override { OnClick.Raise(); }
};

} // namespace foundation
