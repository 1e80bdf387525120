#pragma once

#include "game/model/CardContainerEventBase.h"
#include "game/model/ICardContainer.h"
#include "game/model/PulsingHighlight.h"

#include <vector>

namespace engine
{
class Graphic;
class Tweens;
} // namespace engine

namespace game
{

class ITutorialPlacement;

/// What the four pile kinds share: the card list, the pile's rectangle as the cards' parent, the
/// notifications, the pulsing highlight and the tutorial's say over placements.
class CardPile : public CardContainerEventBase, public ICardContainer
{
public:
    /// Seconds a card takes to reach its place at speed 1.
    static constexpr double MoveDuration = 0.5;

    CardPile(engine::Node& node, engine::Tweens& tweens, engine::Graphic& highlight);

    [[nodiscard]] std::vector<PlayingCard*>& PlayingCards() override { return _cards; }
    [[nodiscard]] engine::RectTransform& ContainerTransform() override { return Rect(); }
    void OnCutCardsEvent() override { CardContainerEventBase::OnCutCardsEvent(); }
    void OnAddCardsEvent() override { CardContainerEventBase::OnAddCardsEvent(); }
    [[nodiscard]] glm::vec3 GetNextCardPosition() override;
    /// The pile's own place, as the foundations and the stock lay out.
    [[nodiscard]] glm::vec3 CardPlace(std::size_t index) override;
    /// Every card but the bottom one, as the foundations and the stock lay out.
    [[nodiscard]] bool LiesOnCardBelow(std::size_t index) const override { return index > 0; }
    /// Nothing when the highlight already shows as asked.
    void SetActiveHighlight(bool active) override;

    void SetTutorial(ITutorialPlacement* tutorialMode) { _tutorialMode = tutorialMode; }
    [[nodiscard]] PlayingCard* Top() const { return _cards.empty() ? nullptr : _cards.back(); }
    [[nodiscard]] bool Empty() const { return _cards.empty(); }

protected:
    /// Every card to the pile's own place, as the foundations and the stock lay out.
    engine::Sequence MoveAllToPilePlace(float multiplySpeed);
    /// A linear move of a card to a world position.
    engine::Tween MoveCard(PlayingCard& card, glm::vec3 world, double duration);
    /// A column sizes its highlight to its cards first.
    virtual void PrepareHighlight() {}

    engine::Tweens& _tweens;
    PulsingHighlight _highlight;
    ITutorialPlacement* _tutorialMode = nullptr;
    std::vector<PlayingCard*> _cards;
};

} // namespace game
