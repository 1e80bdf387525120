/*
 * Turns the primary touch, polled every frame, into card clicks, card drops and clicks on other
 * objects. A touch passes through StartTouch, Drag and Release, and its whole state sits in
 * _touchData until ClearTouch resets it. StopTouch cuts it short when the table is locked or
 * covered. Results leave through the two events, which the constructor wires to the game
 * controller.
 */
#include "game/controller/GameInputController.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "foundation/audio/IOpenScreens.h"
#include "game/controller/CardMover.h"
#include "game/controller/GameController.h"
#include "game/controller/IInputLock.h"
#include "game/model/ICardContainer.h"
#include "game/model/IClickable.h"
#include "game/model/PlayingCard.h"
#include "game/model/PlayingCardTemplate.h"

#include <glm/geometric.hpp>

#include <type_traits>

namespace game
{
namespace
{

float SquaredLength(glm::vec2 v)
{
    return glm::dot(v, v);
}

} // namespace

GameInputController::GameInputController(engine::Node& node, const engine::Input& input,
                                         const engine::EventSystem& eventSystem, const engine::Canvas& canvas,
                                         GameController& gameController, const IInputLock& inputLock,
                                         const foundation::IOpenScreens& screens)
    : Component(node),
      _input(input),
      _eventSystem(eventSystem),
      _canvas(canvas),
      _gameController(gameController),
      _inputLock(inputLock),
      _screens(screens)
{
    // Touches are not read until the game controller raises OnInputSwitched with true.
    SetEnabled(false);
    _switched = gameController.OnInputSwitched.Subscribe([this](bool on) { SetEnabled(on); });
    _click = OnCardClick.Subscribe([&gameController](PlayingCard& card, std::vector<PlayingCard*>& cards) {
        gameController.OnCardClick(card, cards);
    });
    _drop = OnCardDragged.Subscribe(
        [&gameController](PlayingCard& card, std::vector<PlayingCard*>& cards, ICardContainer* target) {
            gameController.OnCardDragged(card, cards, target);
        });
}

void GameInputController::Start()
{
    // The threshold is in screen pixels, because it is compared with touch positions. A card 120
    // units wide at a canvas scale of 1.5 gives 120 / 2 * 1.5 = 90 pixels.
    _thresholdStartDrag = PlayingCardTemplate::Size.x / THRESHOLD_START_DRAG_COEFFICIENT * CanvasScale();
}

float GameInputController::CanvasScale() const
{
    return _canvas.ScaleFactor();
}

void GameInputController::Update(const engine::FrameTime&)
{
    // This comes before the touch is read, so a window that opens during a drag sends the run back
    // and drops it nowhere.
    if (!_inputLock.Unlocked() || _screens.AnyWindowOpen() || _screens.OverlayShown())
        return StopTouch();
    const auto touch = _input.Primary();
    // A touch that has vanished counts as lifted and is released at its last known position.
    if (!touch || touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled)
    {
        // The lift may come in the same frame as the last move; the run follows it before its drop is read.
        if (touch && _touchData.active)
        {
            _touchData.screenPosition = touch->position;
            if (_touchData.isCardsDrag)
                Drag();
        }
        if (_touchData.active)
            Release();
        return ClearTouch();
    }
    _touchData.screenPosition = touch->position;
    if (!_touchData.active)
    {
        // Set even when the press hits nothing, so a finger that slides onto a card later does not
        // lift it.
        _touchData.active = true;
        StartTouch();
    }
    else if (_touchData.isCardsDrag)
        Drag();
}

void GameInputController::StartTouch()
{
    _touchData.startScreenPosition = _touchData.previousScreenPosition = _touchData.screenPosition;
    // A card that gives no cards to move leaves the run empty, and the press falls through to the
    // search for a click target.
    if (auto* card = RaycastScreenPosition<PlayingCard>(_touchData.startScreenPosition, true))
    {
        card->GetMoveCards(_touchData.draggingCards);
        if (!_touchData.draggingCards.empty())
        {
            _touchData.isCardsDrag = true;
            // The front card leads the run: it receives the drag steps, and its position decides
            // the drop.
            _touchData.draggingCard = _touchData.draggingCards.front();
            _gameController.OnCardsDragStart(_touchData.draggingCards);
            return;
        }
    }
    _touchData.clickedObject = RaycastScreenPosition<IClickable>(_touchData.screenPosition, false);
}

void GameInputController::Drag()
{
    // The step is measured from the last position applied, not from the last frame, so slow
    // movement adds up. At one pixel a frame, steps of 1 and 2 are held back, and the third frame
    // moves the cards by 3.
    const glm::vec2 delta = _touchData.screenPosition - _touchData.previousScreenPosition;
    if (SquaredLength(delta) <= THRESHOLD_DRAG * THRESHOLD_DRAG)
        return;
    _touchData.previousScreenPosition = _touchData.screenPosition;
    // Screen pixels run downwards, layout units upwards.
    _touchData.draggingCard->OnDrag(glm::vec2(delta.x, -delta.y) / CanvasScale());
    // The flag is not taken back during the touch: a run carried away and returned to its start is
    // still dropped, not clicked.
    if (LeftStartDistance())
        _touchData.isCardsDraggedOut = true;
}

bool GameInputController::LeftStartDistance() const
{
    return SquaredLength(_touchData.screenPosition - _touchData.startScreenPosition) >
           _thresholdStartDrag * _thresholdStartDrag;
}

void GameInputController::Release()
{
    if (_touchData.isCardsDrag)
    {
        auto& card = *_touchData.draggingCard;
        if (_touchData.isCardsDraggedOut)
        {
            // The drop point is the leading card's position, not the finger's. World y runs
            // upwards and screen y downwards, so on a screen 1920 high a world y of 500 becomes
            // 1420.
            const auto world = card.CardTransform().Position();
            const glm::vec2 screenPoint(world.x, GetNode().World().ScreenSize().y - world.y);
            OnCardDragged.Raise(card, _touchData.draggingCards, DropTargetAt(screenPoint));
        }
        else
            OnCardClick.Raise(card, _touchData.draggingCards);
        _gameController.OnCardsDragEnd(_touchData.draggingCards);
        return;
    }
    // Here only the final position counts, so a finger that strays and comes back still clicks.
    if (!LeftStartDistance() && _touchData.clickedObject)
        _touchData.clickedObject->OnClick();
}

void GameInputController::StopTouch()
{
    // The guard lets this run on every locked frame while the run is returned only once, since
    // ClearTouch then resets the flags. Neither event is raised.
    if (_touchData.active && _touchData.isCardsDrag)
    {
        _gameController.OnCardsDragEnd(_touchData.draggingCards);
        _gameController.ReturnCardsAfterMove(_touchData.draggingCards, false);
    }
    ClearTouch();
}

// The stock's symbols lie on its rectangle, so a target may be carried by a parent of the object hit.
template <typename T>
T* GameInputController::RaycastScreenPosition(glm::vec2 screenPoint, bool isTargetMove) const
{
    auto* hit = TopmostTableHit(screenPoint);
    auto* target = hit ? hit->GetComponentInParents<T>() : nullptr;
    // The check takes a PlayingCard, so the branch must be dropped at compile time for other
    // target types.
    if constexpr (std::is_same_v<T, PlayingCard>)
        if (target && isTargetMove && !_gameController.CheckCardAvailableForClick(*target))
            return nullptr;
    return target;
}

engine::Node* GameInputController::TopmostTableHit(glm::vec2 screenPoint) const
{
    // A table hit counts only if the same graphic is also the topmost on the whole screen. A press
    // on something that covers the table thus never reaches the cards.
    const auto table = _eventSystem.Raycast(screenPoint, _canvas);
    const auto screen = _eventSystem.Raycast(screenPoint);
    const bool onTop = !table.empty() && !screen.empty() && screen.front().graphic == table.front().graphic;
    return onTop ? table.front().node : nullptr;
}

// The dragged run lies in the front layer under the finger; the drop is decided by what lies beneath it.
ICardContainer* GameInputController::DropTargetAt(glm::vec2 screenPoint) const
{
    const auto& front = _gameController.Mover().FrontContainer();
    for (const auto& hit : _eventSystem.Raycast(screenPoint, _canvas))
    {
        if (hit.node->IsDescendantOf(front))
            continue;
        if (auto* card = hit.node->GetComponent<PlayingCard>())
            return card->ActiveContainer();
        // The first hit outside the front layer decides, even when it carries no pile; nothing
        // lower is tried.
        return hit.node->GetComponentInParents<ICardContainer>();
    }
    return nullptr;
}

} // namespace game
