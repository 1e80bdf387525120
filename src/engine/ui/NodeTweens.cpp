/*
 * Builds tweens for the usual node properties by pairing a getter and a setter with an end value.
 * Plain tweens go through Bound, while the punches call Tweens::Punch themselves because they take
 * a strength instead of an end. The closures hold raw pointers, so each tween is also given a weak
 * watch on its object's owner, and it must not outlive that object.
 */
#include "engine/ui/NodeTweens.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine
{

namespace
{

/// A tween of one property of `object`, dying with the owner of `watch`.
template <typename V, typename T, typename Get, typename Set>
Tween Bound(Tweens& tweens, T& object, std::weak_ptr<const void> watch, V end, double duration, Get get, Set set)
{
    // The closures capture this pointer by value; capturing the reference parameters would leave
    // them dangling once the function returns.
    auto* target = &object;
    auto tween = tweens.To<V>([target, get] { return get(*target); }, [target, set](V value) { set(*target, value); },
                              end, duration);
    // This ties the tween to the object's lifetime; without it a running tween would go on writing
    // through the pointer after the object was destroyed.
    return tween.SetTarget(std::move(watch));
}

// A RectTransform is watched through its node, whereas groups and graphics below supply their own
// watch.
template <typename V, typename Get, typename Set>
Tween RectTween(Tweens& tweens, RectTransform& rect, V end, double duration, Get get, Set set)
{
    return Bound(tweens, rect, rect.GetNode().Watch(), end, duration, get, set);
}

} // namespace

Tween Move(Tweens& tweens, RectTransform& rect, glm::vec3 world, double duration)
{
    // Reads and writes the world position, so the end does not depend on the anchors; the anchored
    // versions below work in the rectangle's own anchored coordinates.
    return RectTween(
        tweens, rect, world, duration, [](RectTransform& r) { return r.Position(); },
        [](RectTransform& r, glm::vec3 v) { r.SetPosition(v); });
}

Tween MoveAnchored(Tweens& tweens, RectTransform& rect, glm::vec2 anchored, double duration)
{
    return RectTween(
        tweens, rect, anchored, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, glm::vec2 v) { r.SetAnchoredPosition(v); });
}

Tween MoveAnchoredX(Tweens& tweens, RectTransform& rect, float x, double duration)
{
    return RectTween(
        tweens, rect, x, duration, [](RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float v) {
            // The other coordinate is read afresh at each step, so an X tween and a Y tween can
            // run on one rectangle together. If x is driven to 100 while y has reached 40, this
            // writes (100, 40).
            r.SetAnchoredPosition({v, r.AnchoredPosition().y});
        });
}

Tween MoveAnchoredY(Tweens& tweens, RectTransform& rect, float y, double duration)
{
    return RectTween(
        tweens, rect, y, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float v) {
            // The mirror case: x is taken as it stands now, not as it was when the tween was made.
            r.SetAnchoredPosition({r.AnchoredPosition().x, v});
        });
}

Tween Scale(Tweens& tweens, RectTransform& rect, glm::vec3 scale, double duration)
{
    return RectTween(
        tweens, rect, scale, duration, [](RectTransform& r) { return r.LocalScale(); },
        [](RectTransform& r, glm::vec3 v) { r.SetLocalScale(v); });
}

Tween Scale(Tweens& tweens, RectTransform& rect, float uniform, double duration)
{
    // One factor for all three axes, z included: 1.5 becomes (1.5, 1.5, 1.5).
    return Scale(tweens, rect, glm::vec3(uniform), duration);
}

Tween Rotate(Tweens& tweens, RectTransform& rect, glm::vec3 degrees, double duration)
{
    // The angles are passed on as given; nothing here wraps them or looks for the shorter way
    // round.
    return RectTween(
        tweens, rect, degrees, duration, [](RectTransform& r) { return r.LocalEulerAngles(); },
        [](RectTransform& r, glm::vec3 v) { r.SetLocalEulerAngles(v); });
}

Tween Resize(Tweens& tweens, RectTransform& rect, glm::vec2 sizeDelta, double duration)
{
    // Animates the size delta, not the final size, so on a stretched rectangle the two can differ.
    return RectTween(
        tweens, rect, sizeDelta, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, glm::vec2 v) { r.SetSizeDelta(v); });
}

Tween Fade(Tweens& tweens, CanvasGroup& group, float alpha, double duration)
{
    return Bound(
        tweens, group, group.Watch(), alpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

Tween Fade(Tweens& tweens, Graphic& graphic, float alpha, double duration)
{
    // Only alpha is driven. SetAlpha takes red, green and blue from the current colour, so they
    // may change meanwhile without being undone.
    return Bound(
        tweens, graphic, graphic.Watch(), alpha, duration, [](Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float v) { g.SetAlpha(v); });
}

Tween Colour(Tweens& tweens, Graphic& graphic, glm::vec4 colour, double duration)
{
    // All four channels are written, alpha too, so running this beside a Fade on the same graphic
    // makes both write alpha and the later write wins. The control's tint is not touched.
    return Bound(
        tweens, graphic, graphic.Watch(), colour, duration, [](Graphic& g) { return g.Color(); },
        [](Graphic& g, glm::vec4 v) { g.SetColor(v); });
}

Tween PunchScale(Tweens& tweens, RectTransform& rect, glm::vec3 punch, double duration, int vibrato, float elasticity)
{
    auto* target = &rect;
    // The punch is an offset on the local scale, not a target to reach. The watch is set here
    // because this path does not pass through Bound.
    return tweens
        .Punch<glm::vec3>([target] { return target->LocalScale(); },
                          [target](glm::vec3 v) { target->SetLocalScale(v); }, punch, duration, vibrato, elasticity)
        .SetTarget(rect.GetNode().Watch());
}

Tween PunchAnchored(Tweens& tweens, RectTransform& rect, glm::vec2 punch, double duration, int vibrato,
                    float elasticity)
{
    auto* target = &rect;
    // Works like PunchScale, but on the two-part anchored position, and is likewise tied to the
    // node.
    return tweens
        .Punch<glm::vec2>([target] { return target->AnchoredPosition(); },
                          [target](glm::vec2 v) { target->SetAnchoredPosition(v); }, punch, duration, vibrato,
                          elasticity)
        .SetTarget(rect.GetNode().Watch());
}

} // namespace engine
