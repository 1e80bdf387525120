#pragma once

#include "engine/tween/Tweens.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine
{

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of a node's layout rectangle, a group's alpha or a graphic's colour, each from the value it finds
// when it starts. A rectangle's tweens have its node as their target, the others their component: killing
// the target's tweens stops them, and they die with it.

/// The pivot to a world position.
Tween Move(Tweens& tweens, RectTransform& rect, glm::vec3 world, double duration);
Tween MoveAnchored(Tweens& tweens, RectTransform& rect, glm::vec2 anchored, double duration);
Tween MoveAnchoredX(Tweens& tweens, RectTransform& rect, float x, double duration);
Tween MoveAnchoredY(Tweens& tweens, RectTransform& rect, float y, double duration);
Tween Scale(Tweens& tweens, RectTransform& rect, glm::vec3 scale, double duration);
Tween Scale(Tweens& tweens, RectTransform& rect, float uniform, double duration);
/// Local angles in degrees about x, y and z; y turns a card over.
Tween Rotate(Tweens& tweens, RectTransform& rect, glm::vec3 degrees, double duration);
Tween Resize(Tweens& tweens, RectTransform& rect, glm::vec2 sizeDelta, double duration);
Tween Fade(Tweens& tweens, CanvasGroup& group, float alpha, double duration);
Tween Fade(Tweens& tweens, Graphic& graphic, float alpha, double duration);
Tween Colour(Tweens& tweens, Graphic& graphic, glm::vec4 colour, double duration);
/// Swings the scale out by `punch` and back.
Tween PunchScale(Tweens& tweens, RectTransform& rect, glm::vec3 punch, double duration, int vibrato = 10,
                 float elasticity = 1);
/// Swings the anchored position out by `punch` and back.
Tween PunchAnchored(Tweens& tweens, RectTransform& rect, glm::vec2 punch, double duration, int vibrato = 10,
                    float elasticity = 1);

} // namespace engine
