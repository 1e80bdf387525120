#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game
{

/// What the four piles share: the cut and add notifications, raised once after each change of the list.
class CardContainerEventBase : public engine::Component
{
public:
    using engine::Component::Component;

    engine::Event<> OnCutCards;
    engine::Event<> OnAddCards;

    virtual void OnCutCardsEvent() { OnCutCards.Raise(); }
    virtual void OnAddCardsEvent() { OnAddCards.Raise(); }
};

} // namespace game
