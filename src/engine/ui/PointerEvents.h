#pragma once

#include <glm/vec2.hpp>

namespace engine
{

class Node;

/// What a pointer handler learns about the touch, in screen pixels (y grows downwards).
struct PointerEventData
{
    int pointerId = 0;
    glm::vec2 position{};
    glm::vec2 pressPosition{};
    glm::vec2 delta{};   // since the last event of this pointer
    float pressTime = 0; // unscaled seconds at the press
    bool dragging = false;
    Node* pressed = nullptr; // the node that took the press
};

// The pointer handlers: a component that implements one receives that event when the event system sends it
// to its node or to a child of its node that has no handler of its own.

class IPointerDownHandler
{
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler
{
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// A press and a release on the same object without a drag in between.
class IPointerClickHandler
{
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IPointerEnterHandler
{
public:
    virtual void OnPointerEnter(const PointerEventData& data) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler
{
public:
    virtual void OnPointerExit(const PointerEventData& data) = 0;

protected:
    ~IPointerExitHandler() = default;
};

/// Begin, move and end of a drag: a press that travelled farther than the event system's drag threshold.
class IDragHandler
{
public:
    virtual void OnBeginDrag(const PointerEventData& data) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) {}

protected:
    ~IDragHandler() = default;
};

/// The mouse wheel over the object, in wheel steps, positive away from the user.
class IScrollHandler
{
public:
    virtual void OnScroll(const PointerEventData& data, float steps) = 0;

protected:
    ~IScrollHandler() = default;
};

} // namespace engine
