/*
 * Turns anchors, pivot, offsets, scale and angles into a local rectangle and a world matrix,
 * computed lazily. The public setters end in `Changed`, which marks this node and its descendants
 * dirty; readers of the rectangle or matrix go through `Computed`, which pulls the parent's
 * results first and then caches its own. World placements are set by converting them into the
 * parent's space and solving for the local fields.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace engine
{

namespace
{

// A zero divisor leaves the component undivided: (4, 3, 1) by (2, 0, 1) gives (2, 3, 1), so a
// parent flattened on one axis yields no infinities.
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b)
{
    const auto safe = [](float x, float y) { return y == 0 ? x : x / y; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

} // namespace

RectTransform& RectTransform::SetAnchorMin(glm::vec2 value)
{
    return Assign(_anchorMin, value);
}

RectTransform& RectTransform::SetAnchorMax(glm::vec2 value)
{
    return Assign(_anchorMax, value);
}

RectTransform& RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    // When both anchors change, the second invalidation stops at once because the node is already
    // dirty.
    return Assign(_anchorMin, min).Assign(_anchorMax, max);
}

RectTransform& RectTransform::SetPivot(glm::vec2 value)
{
    return Assign(_pivot, value);
}

RectTransform& RectTransform::SetAnchoredPosition(glm::vec2 value)
{
    return Assign(_anchoredPosition, value);
}

RectTransform& RectTransform::SetSizeDelta(glm::vec2 value)
{
    return Assign(_sizeDelta, value);
}

RectTransform& RectTransform::SetLocalScale(glm::vec3 value)
{
    return Assign(_localScale, value);
}

RectTransform& RectTransform::SetLocalEulerAngles(glm::vec3 degrees)
{
    return Assign(_euler, degrees);
}

RectTransform& RectTransform::SetLocalZ(float value)
{
    return Assign(_localZ, value);
}

RectTransform& RectTransform::Stretch()
{
    return SetAnchors(glm::vec2(0), glm::vec2(1)).SetAnchoredPosition(glm::vec2(0)).SetSizeDelta(glm::vec2(0));
}

// Pivot and size delta decide how far the edge lies from the anchored position: position 10, size
// delta 100 and pivot 0.5 give -40 here and 60 in `OffsetMax`.
glm::vec2 RectTransform::OffsetMin() const
{
    return _anchoredPosition - _sizeDelta * _pivot;
}

glm::vec2 RectTransform::OffsetMax() const
{
    return _anchoredPosition + _sizeDelta * (glm::vec2(1) - _pivot);
}

RectTransform& RectTransform::SetOffsetMin(glm::vec2 value)
{
    // The opposite edge is read before anything is set, since both setters move it. With edges -40
    // and 60 and pivot 0.5, a new minimum of -20 gives size delta 80 and position 20, which leaves
    // the maximum at 60.
    const auto max = OffsetMax();
    const auto sizeDelta = max - value;
    return SetSizeDelta(sizeDelta).SetAnchoredPosition(value + sizeDelta * _pivot);
}

RectTransform& RectTransform::SetOffsetMax(glm::vec2 value)
{
    const auto min = OffsetMin();
    const auto sizeDelta = value - min;
    return SetSizeDelta(sizeDelta).SetAnchoredPosition(min + sizeDelta * _pivot);
}

// Solves the size formula of `Computed` for the parent's present size: in a parent 400 wide with
// anchors 0.25 and 0.75, a width of 250 needs a size delta of 50. With the anchors apart, a later
// resize of the parent changes the size again.
RectTransform& RectTransform::SetSize(glm::vec2 size)
{
    return SetSizeDelta(size - (_anchorMax - _anchorMin) * ParentRect().size);
}

Rect RectTransform::LocalRect() const
{
    return Computed().rect;
}

glm::vec3 RectTransform::LocalPosition() const
{
    return {AnchorReference(ParentRect()) + _anchoredPosition, _localZ};
}

void RectTransform::SetLocalPosition(glm::vec3 value)
{
    // The inverse of `LocalPosition`: the anchors stay and the anchored position takes up the
    // difference.
    SetAnchoredPosition(glm::vec2(value) - AnchorReference(ParentRect())).SetLocalZ(value.z);
}

const glm::mat4& RectTransform::LocalToWorld() const
{
    return Computed().localToWorld;
}

glm::mat4 RectTransform::WorldToLocal() const
{
    return glm::inverse(LocalToWorld());
}

glm::vec3 RectTransform::Position() const
{
    // The last column is where the matrix sends the local origin, which is the pivot.
    return glm::vec3(LocalToWorld()[3]);
}

void RectTransform::SetPosition(glm::vec3 world)
{
    const auto* parent = _node->Parent();
    // Only the parent's matrix is needed, so this works while the node's own cache is stale.
    // Without a parent, world and local space are the same.
    const auto toParent = parent ? parent->Rect().WorldToLocal() : glm::mat4(1);
    SetLocalPosition(glm::vec3(toParent * glm::vec4(world, 1)));
}

glm::vec3 RectTransform::WorldScale() const
{
    const auto* parent = _node->Parent();
    return parent ? parent->Rect().WorldScale() * _localScale : _localScale;
}

glm::quat RectTransform::WorldRotation() const
{
    const auto* parent = _node->Parent();
    return parent ? parent->Rect().WorldRotation() * LocalRotation() : LocalRotation();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const
{
    const auto rect = LocalRect();
    const auto& matrix = LocalToWorld();
    const auto corner = [&](float x, float y) { return glm::vec3(matrix * glm::vec4(x, y, 0, 1)); };
    const auto max = rect.Max();
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, max.y), corner(max.x, max.y), corner(max.x, rect.min.y)};
}

glm::vec2 RectTransform::WorldToLocalPoint(glm::vec2 world) const
{
    // Unproject onto the rectangle's plane, so that a card turned about its vertical axis still hits.
    const auto& matrix = LocalToWorld();
    // Only x and y of the first two columns count, as depth does not show on screen. A turn of 60
    // degrees about y halves the x column, so a point 50 right of the pivot maps back to local x
    // 100.
    const glm::mat2 linear{glm::vec2(matrix[0]), glm::vec2(matrix[1])};
    return glm::inverse(linear) * (world - glm::vec2(matrix[3]));
}

RectTransform& RectTransform::Changed()
{
    Invalidate();
    // The cache is invalidated in either case; only the visual version is left alone for a node
    // off screen.
    if (!Canvas::OffScreen(*_node))
        _node->World().MarkVisualChange();
    return *this;
}

void RectTransform::Invalidate()
{
    // A clean node has clean ancestors, so a dirty one has dirty descendants: the walk may stop there.
    if (std::exchange(_dirty, true))
        return;
    for (std::size_t i = 0; i < _node->ChildCount(); ++i)
        _node->Child(i).Rect().Invalidate();
}

// Reading the parent's rectangle cleans the parent before this node is marked clean, which keeps
// the invariant that `Invalidate` relies on to stop early.
const RectTransform::Cache& RectTransform::Computed() const
{
    if (!_dirty)
        return _cache;
    const auto* parent = _node->Parent();
    _cache.parentRect = parent ? parent->Rect().LocalRect() : engine::Rect{};
    // Stretched anchors 0 and 1 in a parent 400 wide with size delta -20 give 380; with equal
    // anchors the span is zero and the size delta is the size.
    const auto size = (_anchorMax - _anchorMin) * _cache.parentRect.size + _sizeDelta;
    // The pivot becomes the origin: size 100 with pivot 0.5 runs from -50 to 50.
    _cache.rect = {-size * _pivot, size};
    const auto position = glm::vec3(AnchorReference(_cache.parentRect) + _anchoredPosition, _localZ);
    // Read from right to left: scale and rotation act about the pivot before it is moved into
    // place.
    const auto local = glm::translate(glm::mat4(1), position) * glm::mat4_cast(LocalRotation()) *
                       glm::scale(glm::mat4(1), _localScale);
    _cache.localToWorld = parent ? parent->Rect().LocalToWorld() * local : local;
    _dirty = false;
    return _cache;
}

Rect RectTransform::ParentRect() const
{
    const auto* parent = _node->Parent();
    return parent ? parent->Rect().LocalRect() : engine::Rect{};
}

glm::vec2 RectTransform::AnchorReference(const engine::Rect& parentRect) const
{
    // The reference point lies between the anchors at the pivot's fraction. For anchors 0 and 1,
    // pivot 0.5 and a parent from -200 to 200, that is 0.
    const auto anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.min + parentRect.size * anchor;
}

glm::quat RectTransform::LocalRotation() const
{
    const auto radians = glm::radians(_euler);
    // The arguments go y, x, z although the field holds x, y, z. `SetWorld` extracts angles in
    // this same order, so the two must change together.
    return glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
}

void RectTransform::CopyFrom(const RectTransform& other)
{
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _anchoredPosition = other._anchoredPosition;
    _sizeDelta = other._sizeDelta;
    _localScale = other._localScale;
    _euler = other._euler;
    _localZ = other._localZ;
    // The fields are written directly, so one report covers them all; the node pointer stays this
    // node's own.
    Changed();
}

void RectTransform::SetWorld(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale)
{
    const auto* parent = _node->Parent();
    const auto parentRotation = parent ? parent->Rect().WorldRotation() : glm::quat(1, 0, 0, 0);
    const auto parentScale = parent ? parent->Rect().WorldScale() : glm::vec3(1);
    const auto local = glm::inverse(parentRotation) * rotation;
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The dot product is the cosine of half the angle between them, so a turn under about half a
    // degree keeps the stored angles.
    if (std::abs(glm::dot(local, LocalRotation())) < 0.99999f) // keep the angles as set when nothing turned
    {
        float y = 0, x = 0, z = 0;
        glm::extractEulerAngleYXZ(glm::mat4_cast(local), y, x, z);
        _euler = glm::degrees(glm::vec3(x, y, z));
    }
    _localScale = SafeDivide(scale, parentScale);
    // Angles and scale were written without `Assign`, and `SetPosition` reports nothing if the
    // anchored position and z come out equal, so the cache has to be invalidated here.
    Invalidate();
    SetPosition(position);
}

} // namespace engine
