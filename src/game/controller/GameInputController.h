#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine
{
class Canvas;
class EventSystem;
class Input;
} // namespace engine

namespace foundation
{
class IOpenScreens;
}

namespace game
{

class GameController;
class ICardContainer;
class IClickable;
class IInputLock;
class PlayingCard;

/// The one touch on the table, read directly every frame: a tap on a card, a drag of a run dropped on a
/// pile, or a tap on the stock. A run is lifted at the touch's start, before the gesture is known.
class GameInputController final : public engine::Component
{
public:
    /// Screen units a finger must move before the dragged cards follow.
    static constexpr float THRESHOLD_DRAG = 2;
    /// The card width is divided by this for the distance that makes a press a drag.
    static constexpr float THRESHOLD_START_DRAG_COEFFICIENT = 2;

    struct TouchData
    {
        bool active = false;
        IClickable* clickedObject = nullptr;
        bool isCardsDrag = false;
        bool isCardsDraggedOut = false;
        PlayingCard* draggingCard = nullptr;
        std::vector<PlayingCard*> draggingCards;
        glm::vec2 screenPosition{};
        glm::vec2 previousScreenPosition{};
        glm::vec2 startScreenPosition{};
    };

    GameInputController(engine::Node& node, const engine::Input& input, const engine::EventSystem& eventSystem,
                        const engine::Canvas& canvas, GameController& gameController, const IInputLock& inputLock,
                        const foundation::IOpenScreens& screens);

    /// Raised with the tapped card and the run it carries.
    engine::Event<PlayingCard&, std::vector<PlayingCard*>&> OnCardClick;
    /// Raised with the dragged card, its run and the pile it was dropped on, or null.
    engine::Event<PlayingCard&, std::vector<PlayingCard*>&, ICardContainer*> OnCardDragged;

    [[nodiscard]] const TouchData& Touch() const { return _touchData; }
    /// Ends a touch that is held while something else takes over the table: a lifted run goes back.
    void StopTouchOutside() { StopTouch(); }

protected:
    void Start() override;
    void Update(const engine::FrameTime& time) override;

private:
    void StartTouch();
    void Drag();
    void Release();
    void StopTouch();
    void ClearTouch() { _touchData = TouchData{}; }
    [[nodiscard]] float CanvasScale() const;
    [[nodiscard]] bool LeftStartDistance() const;
    /// The target of the kind that the topmost hit at a screen point carries, or null. With `isTargetMove`, a
    /// card that the tutorial keeps from being taken is no hit.
    template <typename T>
    [[nodiscard]] T* RaycastScreenPosition(glm::vec2 screenPoint, bool isTargetMove) const;
    [[nodiscard]] ICardContainer* DropTargetAt(glm::vec2 screenPoint) const;

    const engine::Input& _input;
    const engine::EventSystem& _eventSystem;
    const engine::Canvas& _canvas;
    GameController& _gameController;
    const IInputLock& _inputLock;
    const foundation::IOpenScreens& _screens;
    float _thresholdStartDrag = 0;
    TouchData _touchData;
    engine::Subscription _switched;
    engine::Subscription _click;
    engine::Subscription _drop;
};

} // namespace game
