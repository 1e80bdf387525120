#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

namespace engine
{

class Node;

/// Scrolls a content rectangle inside a viewport (which a `RectMask` clips): by dragging, with inertia that
/// slows by the deceleration rate each second, and by the mouse wheel. The content stays within bounds.
/// The content is a child of the viewport; the viewport is this node unless told otherwise.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler
{
public:
    ScrollView(Node& node, Node& content, Node* viewport = nullptr);

    /// Raised with the normalized position whenever the content moves.
    Event<glm::vec2> OnValueChanged;

    void SetDirections(bool horizontal, bool vertical);
    void SetInertia(bool inertia, float decelerationRate = 0.135f);
    /// Layout units a wheel step scrolls.
    void SetWheelStep(float units) { _wheelStep = units; }

    /// 0 at the left or bottom end, 1 at the right or top end; 1 on an axis that does not scroll.
    [[nodiscard]] glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    [[nodiscard]] glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data, float steps) override;

protected:
    void Update(const FrameTime& time) override;

private:
    /// How far the content may move, per axis, from where it shows its left and top edges.
    [[nodiscard]] glm::vec2 Range() const;
    /// The content's offset from showing its left and top edges (x leftwards, y upwards positive).
    [[nodiscard]] glm::vec2 Offset() const;
    void SetOffset(glm::vec2 offset);
    [[nodiscard]] glm::vec2 ToLayout(glm::vec2 screenDelta) const;

    Handle<Node> _content;
    Handle<Node> _viewport;
    glm::vec2 _velocity{};
    float _lastDelta = 1.0f / 60;
    float _deceleration = 0.135f;
    float _wheelStep = 60;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    bool _dragging = false;
};

} // namespace engine
