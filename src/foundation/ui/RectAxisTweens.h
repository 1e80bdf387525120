#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace foundation
{

// Tweens of one axis of a layout rectangle's anchors or size delta, from the value found when the tween
// starts; the other axis keeps the value it had when the tween was made. `snapping` rounds to whole units.
// The rectangle's node is the target: killing its tweens stops them.

engine::Tween DOAnchorMinX(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping = false);
engine::Tween DOAnchorMinY(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping = false);
engine::Tween DOAnchorMaxX(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping = false);
engine::Tween DOAnchorMaxY(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping = false);
engine::Tween DOSizeDeltaX(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping = false);
engine::Tween DOSizeDeltaY(engine::Tweens& tweens, engine::RectTransform& rect, float endValue, double duration,
                           bool snapping = false);

} // namespace foundation
