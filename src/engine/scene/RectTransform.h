#pragma once

#include "engine/scene/Rect.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine
{

class Node;

/// A node's layout rectangle, in layout units with y growing upwards. Anchors are fractions of the
/// parent's rectangle; the anchored position places the pivot relative to the anchors' reference point;
/// the size delta is what the size adds to the anchors' span. Inside a canvas, world coordinates are
/// screen pixels measured from the lower-left corner. Results are computed when read and cached.
class RectTransform
{
public:
    explicit RectTransform(Node& node) : _node(&node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    [[nodiscard]] Node& GetNode() const { return *_node; }

    [[nodiscard]] glm::vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    [[nodiscard]] glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] glm::vec2 SizeDelta() const { return _sizeDelta; }
    [[nodiscard]] glm::vec3 LocalScale() const { return _localScale; }
    /// Degrees about x, y and z, applied z first, then x, then y; y turns a card about the vertical axis.
    [[nodiscard]] glm::vec3 LocalEulerAngles() const { return _euler; }
    [[nodiscard]] float LocalZ() const { return _localZ; }

    RectTransform& SetAnchorMin(glm::vec2 value);
    RectTransform& SetAnchorMax(glm::vec2 value);
    RectTransform& SetAnchors(glm::vec2 min, glm::vec2 max);
    RectTransform& SetPivot(glm::vec2 value);
    RectTransform& SetAnchoredPosition(glm::vec2 value);
    RectTransform& SetSizeDelta(glm::vec2 value);
    RectTransform& SetLocalScale(glm::vec3 value);
    RectTransform& SetLocalEulerAngles(glm::vec3 degrees);
    RectTransform& SetLocalZ(float value);
    /// Stretches over the whole parent, inset by nothing.
    RectTransform& Stretch();

    // Edges relative to the anchors: the lower-left corner (offset min) and the upper-right one (offset max).
    [[nodiscard]] glm::vec2 OffsetMin() const;
    [[nodiscard]] glm::vec2 OffsetMax() const;
    RectTransform& SetOffsetMin(glm::vec2 value);
    RectTransform& SetOffsetMax(glm::vec2 value);
    /// Sets the size in layout units; the anchors stay and the size delta takes up the difference.
    RectTransform& SetSize(glm::vec2 size);

    /// The rectangle in its own space: the pivot is the origin.
    [[nodiscard]] engine::Rect LocalRect() const;
    [[nodiscard]] glm::vec2 Size() const { return LocalRect().size; }
    /// The pivot's place in the parent's space: the parent's pivot is the origin.
    [[nodiscard]] glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 value);

    [[nodiscard]] const glm::mat4& LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const;
    /// The pivot in world space.
    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    /// The product of the local scales up to the root, ignoring rotations.
    [[nodiscard]] glm::vec3 WorldScale() const;
    [[nodiscard]] glm::quat WorldRotation() const;
    /// The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;
    [[nodiscard]] glm::vec2 WorldToLocalPoint(glm::vec2 world) const;

private:
    friend class Node;

    struct Cache
    {
        engine::Rect parentRect;
        engine::Rect rect;
        glm::mat4 localToWorld{1};
    };

    RectTransform& Changed();
    /// Sets a field and reports the change, unless it already held the value.
    template <typename T>
    RectTransform& Assign(T& field, const T& value)
    {
        if (field == value)
            return *this;
        field = value;
        return Changed();
    }
    void Invalidate();
    const Cache& Computed() const;
    [[nodiscard]] engine::Rect ParentRect() const;
    [[nodiscard]] glm::vec2 AnchorReference(const engine::Rect& parentRect) const;
    [[nodiscard]] glm::quat LocalRotation() const;
    void CopyFrom(const RectTransform& other);
    /// Re-expresses a world placement in the (new) parent's space.
    void SetWorld(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

    Node* _node;
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{};
    glm::vec2 _sizeDelta{100, 100};
    glm::vec3 _localScale{1};
    glm::vec3 _euler{};
    float _localZ = 0;
    mutable Cache _cache;
    mutable bool _dirty = true;
};

} // namespace engine
