#pragma once

#include "engine/core/Handle.h"
#include "engine/services/InputState.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine
{

class Canvas;
class Graphic;
class Input;
class Node;
class Scenes;

/// One graphic under a screen point.
struct RaycastHit
{
    Graphic* graphic = nullptr;
    Node* node = nullptr;
};

/// Turns the frame's touches into pointer events on the graphics under them: down, up, click, enter,
/// exit and the drag events, the drag beginning once a press has travelled farther than the threshold.
/// The engine calls `Process` once a frame, right after the input has been read.
class EventSystem
{
public:
    explicit EventSystem(Scenes& scenes);

    void Process(const Input& input, double unscaledTime);

    /// Switched off, it sends nothing; touches in progress end without a release or a click.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool Enabled() const { return _enabled; }
    /// In screen pixels.
    [[nodiscard]] int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

    /// The graphics that take touches at a screen point (pixels, y downwards), topmost first: by canvas
    /// sorting order, then by hierarchy order (a later sibling lies above).
    [[nodiscard]] std::vector<RaycastHit> Raycast(glm::vec2 screenPoint) const;
    /// The same, restricted to the graphics drawn by one canvas layer.
    [[nodiscard]] std::vector<RaycastHit> Raycast(glm::vec2 screenPoint, const Canvas& canvas) const;

    /// The object that takes typed text (a text field), or null.
    [[nodiscard]] Node* Selected() const { return _selected.Get(); }
    void SetSelected(Node* node);
    [[nodiscard]] bool PointerOverAnything(glm::vec2 screenPoint) const { return !Raycast(screenPoint).empty(); }

private:
    struct Pointer
    {
        PointerEventData data;
        Handle<Node> pressed;
        Handle<Node> dragged;
        Handle<Node> hovered; // the exit handler's node
        Handle<Node> entered; // the enter handler's node
        Handle<Node> clickTarget;
        bool released = false;
        bool canceled = false; // the system was switched off by a handler
    };

    void Follow(const Touch& touch, double now);
    void Press(const Touch& touch, double now);
    void Move(Pointer& pointer, glm::vec2 position);
    void Release(Pointer& pointer, bool lifted);
    void Hover(Pointer& pointer, Node* over);
    void Scroll(float steps);
    void CancelAll();
    std::shared_ptr<Pointer> Find(int id);
    [[nodiscard]] Node* TopNode(glm::vec2 screenPoint) const;

    Scenes* _scenes;
    std::vector<std::shared_ptr<Pointer>> _pointers; // shared: a handler may switch the system off mid-event
    Handle<Node> _selected;
    std::optional<glm::vec2> _lastPosition;
    int _dragThreshold = 10;
    bool _enabled = true;
};

} // namespace engine
