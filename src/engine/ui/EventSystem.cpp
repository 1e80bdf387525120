/*
 * Follows each finger from press to release as a shared Pointer record and sends the handlers on
 * the nodes under it their events. A raycast walks the canvases in drawing order and reverses the
 * result; the first hit's node, or its nearest ancestor with a suitable handler, receives the
 * event. The press, click and drag receivers are fixed when the finger goes down, while the
 * hovered ones are worked out again at each move. Handlers may destroy nodes or switch the system
 * off in the middle of an event, so nodes are held by handles and the canceled flag is checked
 * again between sends.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace engine
{

namespace
{

// The first active and enabled component of the node that implements the handler type, or null; a
// disabled one is passed over, so the search can go on to an ancestor.
template <typename Handler>
Handler* HandlerOn(const Node& node)
{
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* handler = dynamic_cast<Handler*>(&node.ComponentAt(i));
            handler && node.ComponentAt(i).ActiveAndEnabled())
            return handler;
    return nullptr;
}

/// The node itself or its nearest ancestor with a live handler of the kind.
template <typename Handler>
Node* HandlerNode(Node* node)
{
    for (; node; node = node->Parent())
        if (HandlerOn<Handler>(*node))
            return node;
    return nullptr;
}

/// Sends to every live handler of the kind on the node; a handler may destroy the node meanwhile.
template <typename Handler, typename Call>
void Send(Node* node, Call call)
{
    if (!node)
        return;
    const Handle<Node> alive(node);
    // The handle is tested before the node is touched again, so the loop ends if the last call
    // destroyed it. The component count is read anew each time, as handlers may add or remove
    // components.
    for (std::size_t i = 0; alive && i < node->ComponentCount(); ++i)
        if (auto* handler = dynamic_cast<Handler*>(&node->ComponentAt(i));
            handler && node->ComponentAt(i).ActiveAndEnabled())
            call(*handler);
}

// Adds hits in painting order: the node's own graphics, then its children. The walk must match
// CanvasRenderer's, or touches would land on something other than what is seen on top.
void CollectHits(Node& node, glm::vec2 world, std::vector<RaycastHit>& hits, bool layerRoot)
{
    if (Canvas::LeftOutOfLayer(node, layerRoot))
        return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
            graphic && graphic->RaycastTarget() && graphic->ActiveAndEnabled() && graphic->Hits(world) &&
            CanvasGroup::RaycastsReach(node))
            hits.push_back({graphic, &node});
    // A mask shuts out its children where the point lies outside the rectangle; the node's own
    // graphics were tested before it, just as they are drawn unclipped.
    const auto* mask = node.GetComponent<RectMask>();
    if (mask && mask->ActiveAndEnabled() && !node.Rect().LocalRect().Contains(node.Rect().WorldToLocalPoint(world)))
        return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CollectHits(node.Child(i), world, hits, false);
}

} // namespace

EventSystem::EventSystem(Scenes& scenes) : _scenes(&scenes) {}

void EventSystem::Process(const Input& input, double unscaledTime)
{
    // The switch is read again for each touch, because a handler of an earlier touch may have
    // turned the system off.
    for (const auto& touch : input.Touches())
        if (_enabled)
            Follow(touch, unscaledTime);
    // Released pointers are dropped only after the loop, so no handler call sees its list entry
    // erased by an ordinary release.
    std::erase_if(_pointers, [](const auto& pointer) { return pointer->released; });
    if (_enabled && input.Wheel() != 0)
        Scroll(input.Wheel());
}

void EventSystem::Follow(const Touch& touch, double now)
{
    const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    auto pointer = Find(touch.id); // held: a handler may end every pointer
    if (!pointer)
    {
        // Any phase except an ending one starts a press, so a finger still down when the system is
        // switched on again is pressed where it is now. An ending touch without a pointer is
        // ignored.
        if (!ends)
            Press(touch, now);
        return;
    }
    // The last touch report moves the pointer too, so release and click are judged at the final
    // position.
    Move(*pointer, touch.position);
    if (ends && !pointer->canceled)
        Release(*pointer, touch.phase == TouchPhase::Ended);
}

void EventSystem::SetEnabled(bool enabled)
{
    // Only a change from on to off cancels the pointers. The flag is still true while the exit
    // handlers run.
    if (_enabled && !enabled)
        CancelAll();
    _enabled = enabled;
}

std::vector<RaycastHit> EventSystem::Raycast(glm::vec2 screenPoint) const
{
    const auto world = _scenes->ToWorld(screenPoint);
    std::vector<RaycastHit> hits;
    for (auto* canvas : _scenes->DrawingCanvases())
        CollectHits(canvas->GetNode(), world, hits, true);
    std::ranges::reverse(hits); // drawn last lies on top
    return hits;
}

std::vector<RaycastHit> EventSystem::Raycast(glm::vec2 screenPoint, const Canvas& canvas) const
{
    const auto world = _scenes->ToWorld(screenPoint);
    std::vector<RaycastHit> hits;
    if (canvas.ActiveAndEnabled())
        CollectHits(canvas.GetNode(), world, hits, true);
    std::ranges::reverse(hits);
    return hits;
}

void EventSystem::SetSelected(Node* node)
{
    _selected = Handle<Node>(node);
}

void EventSystem::Press(const Touch& touch, double now)
{
    // The local shared pointer keeps the record alive if a handler called below empties the list.
    const auto held = _pointers.emplace_back(std::make_shared<Pointer>());
    auto& pointer = *held;
    pointer.data = {touch.id, touch.position, touch.position, {}, static_cast<float>(now)};
    _lastPosition = touch.position;
    auto* hit = TopNode(touch.position);
    // A press outside the selected node and its descendants, or on nothing, clears the selection.
    if (auto* selected = _selected.Get(); selected && (!hit || (hit != selected && !hit->IsDescendantOf(*selected))))
        _selected = nullptr;
    Hover(pointer, hit);
    pointer.pressed = HandlerNode<IPointerDownHandler>(hit);
    pointer.clickTarget = HandlerNode<IPointerClickHandler>(hit);
    pointer.dragged = HandlerNode<IDragHandler>(hit);
    // Without a down handler the event data names the click receiver as the pressed node.
    pointer.data.pressed = pointer.pressed ? pointer.pressed.Get() : pointer.clickTarget.Get();
    Send<IPointerDownHandler>(pointer.pressed.Get(), [&](auto& handler) { handler.OnPointerDown(pointer.data); });
}

void EventSystem::Move(Pointer& pointer, glm::vec2 position)
{
    // The delta is the step since the last report and must be taken before the old position is
    // overwritten.
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    _lastPosition = position;
    Hover(pointer, TopNode(position));
    if (pointer.canceled)
        return;
    const auto travelled = position - pointer.data.pressPosition;
    const float threshold = static_cast<float>(_dragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a travel of (6, 8) gives 100
    // and is not yet a drag, while (6, 9) gives 117 and is. Without a drag handler under the press
    // the flag stays false, so a long slide that ends on the click target still clicks.
    if (!pointer.data.dragging && pointer.dragged && glm::dot(travelled, travelled) > threshold * threshold)
    {
        pointer.data.dragging = true;
        Send<IDragHandler>(pointer.dragged.Get(), [&](auto& handler) { handler.OnBeginDrag(pointer.data); });
    }
    // The move that begins a drag also sends the first OnDrag, unless OnBeginDrag switched the
    // system off.
    if (pointer.data.dragging && pointer.data.delta != glm::vec2(0) && !pointer.canceled)
        Send<IDragHandler>(pointer.dragged.Get(), [&](auto& handler) { handler.OnDrag(pointer.data); });
}

void EventSystem::Release(Pointer& pointer, bool lifted)
{
    pointer.released = true;
    Send<IPointerUpHandler>(pointer.pressed.Get(), [&](auto& handler) { handler.OnPointerUp(pointer.data); });
    if (pointer.canceled)
        return;
    // Looked up after OnPointerUp, whose handlers may have changed what lies under the finger.
    auto* under = TopNode(pointer.data.position);
    auto* target = pointer.clickTarget.Get();
    // A click needs a real lift, no drag, and a finger still over the click target or a descendant
    // of it; a touch the platform canceled gets the up event but no click.
    if (lifted && !pointer.data.dragging && target && under && (under == target || under->IsDescendantOf(*target)))
        Send<IPointerClickHandler>(target, [&](auto& handler) { handler.OnPointerClick(pointer.data); });
    if (pointer.data.dragging && !pointer.canceled)
        Send<IDragHandler>(pointer.dragged.Get(), [&](auto& handler) { handler.OnEndDrag(pointer.data); });
    if (!pointer.canceled)
        Hover(pointer, nullptr);
}

void EventSystem::Hover(Pointer& pointer, Node* over)
{
    // Enter and exit are tracked apart because their handlers may sit on different ancestors.
    // Moving between two children of one button finds the same ancestor both times and sends
    // nothing.
    auto* entered = HandlerNode<IPointerEnterHandler>(over);
    auto* exitTarget = HandlerNode<IPointerExitHandler>(over);
    if (pointer.hovered.Get() == exitTarget && pointer.entered.Get() == entered)
        return;
    auto* previousExit = pointer.hovered.Get();
    pointer.hovered = exitTarget;
    if (previousExit != exitTarget)
        Send<IPointerExitHandler>(previousExit, [&](auto& handler) { handler.OnPointerExit(pointer.data); });
    if (std::exchange(pointer.entered, Handle<Node>(entered)).Get() != entered)
        Send<IPointerEnterHandler>(entered, [&](auto& handler) { handler.OnPointerEnter(pointer.data); });
}

void EventSystem::Scroll(float steps)
{
    // Only touches set this position, so the wheel does nothing before the first one and
    // afterwards acts where the latest touch was.
    if (!_lastPosition)
        return;
    PointerEventData data;
    data.position = *_lastPosition;
    Send<IScrollHandler>(HandlerNode<IScrollHandler>(TopNode(*_lastPosition)),
                         [&](auto& handler) { handler.OnScroll(data, steps); });
}

void EventSystem::CancelAll()
{
    // The touches end where they are: the objects under them hear the exit, and nothing else.
    auto pointers = std::exchange(_pointers, {});
    for (auto& pointer : pointers)
    {
        // The flags are set before the exit is sent, so a Move or Release further up the call
        // stack that holds this pointer sees them and stops.
        pointer->canceled = pointer->released = true;
        Hover(*pointer, nullptr);
    }
}

std::shared_ptr<EventSystem::Pointer> EventSystem::Find(int id)
{
    const auto found =
        std::ranges::find_if(_pointers, [id](const auto& pointer) { return pointer->data.pointerId == id; });
    return found == _pointers.end() ? nullptr : *found;
}

Node* EventSystem::TopNode(glm::vec2 screenPoint) const
{
    const auto hits = Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front().node;
}

} // namespace engine
