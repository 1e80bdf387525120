#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/Card.h"
#include "game/model/PulsingHighlight.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace engine
{
class Graphic;
class Image;
class Node;
class Tweens;
struct Sprite;
} // namespace engine

namespace game
{

class ICardContainer;

/// The pictures of a card object, made by the card template.
struct PlayingCardParts
{
    engine::Image& face;
    /// A darker veil over the face, shown only while the card is face up and shaded.
    engine::Image& shadow;
    engine::Image& back;
    /// What takes touches.
    engine::Graphic& hitTest;
    engine::Graphic& highlight;
    /// The soft shadow under the card.
    engine::Graphic& drop;
};

/// The object of one card on the table. All 52 of a game come from the scene's pool; a card lies in at most
/// one pile, which `ActiveContainer` names.
class PlayingCard : public engine::Component
{
public:
    /// Each half of a flip, in seconds.
    static constexpr double FLIP_SPEED = 0.12;

    PlayingCard(engine::Node& node, engine::Tweens& tweens, PlayingCardParts parts);

    [[nodiscard]] const Card& GetCard() const { return _card; }
    [[nodiscard]] bool VisibleFace() const { return _visibleFace; }
    [[nodiscard]] bool VisibleFaceShadow() const { return _visibleFaceShadow; }
    [[nodiscard]] bool CanMove() const { return _canMove; }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    [[nodiscard]] ICardContainer* ActiveContainer() const { return _container; }

    void SetCard(const Card& card) { _card = card; }
    void SetContainer(ICardContainer* container) { _container = container; }
    void SetCanMove(bool value) { _canMove = value; }
    /// Turns the card over with the flip when the side changes.
    void SetVisibleFace(bool value);
    /// Stores the side only: no animation, no view refresh.
    void SetVisibleFaceSilent(bool value) { _visibleFace = value; }
    void SetVisibleFaceShadow(bool value) { _visibleFaceShadow = value; }
    void SetInteractable(bool value);
    /// A card resting exactly on another leaves the shadow to the one below: stacked, they would darken it.
    void SetDropShadow(bool value);
    [[nodiscard]] bool DropsShadow() const;
    /// Shows the back exactly when face down, the face when face up, the shadow when face up and shaded.
    void UpdateView();
    void UpdateCardFaceSprite(std::shared_ptr<const engine::Sprite> face);
    void UpdateCardBackSprite(std::shared_ptr<const engine::Sprite> back);

    /// Appends this card and every card above it in its pile, bottom to top; nothing when it is not listed there.
    void GetMoveCards(std::vector<PlayingCard*>& result) const;
    /// Moves the card by a delta in layout units.
    void OnDrag(glm::vec2 delta);
    /// Hangs the card under another node where it stands on screen.
    void ChangeParent(engine::Node& newParent);

    void StartHighlight();
    void StopHighlight();
    /// The refusal: the face swings sideways and back while the card stays where it is.
    void Shake();
    void ResetRotations();
    void ResetScale();
    /// Stops every tween of the card and of its pictures.
    void KillTweens();
    /// Stops the tweens that move or scale the card itself; a flip of its pictures runs on.
    void KillMoveTweens();

    [[nodiscard]] engine::RectTransform& CardTransform() const { return Rect(); }
    [[nodiscard]] engine::RectTransform& FaceTransform() const;
    [[nodiscard]] engine::RectTransform& BackTransform() const;
    [[nodiscard]] engine::RectTransform& ShadowTransform() const;
    [[nodiscard]] engine::Image& ShadowImage() const { return _parts.shadow; }

private:
    void Flip();
    void FinishFlip();
    [[nodiscard]] float ShadowAlpha() const { return _visibleFace && _visibleFaceShadow ? 1.0F : 0.0F; }

    engine::Tweens& _tweens;
    PlayingCardParts _parts;
    Card _card;
    bool _visibleFace = false;
    bool _visibleFaceShadow = false;
    bool _canMove = false;
    bool _interactable = false;
    ICardContainer* _container = nullptr;
    PulsingHighlight _highlight;
    engine::Sequence _flipSequence;
    engine::Sequence _cardShake;
};

} // namespace game
