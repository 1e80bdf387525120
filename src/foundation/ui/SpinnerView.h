#pragma once

#include "engine/async/Task.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace foundation
{

/// A spinner's overlay that fades in and out over 0.2 s; its node is off while hidden.
class SpinnerView final : public engine::Component
{
public:
    static constexpr double durability = 0.2;

    SpinnerView(engine::Node& node, engine::CanvasGroup& canvasGroup, engine::Tweens& tweens)
        : Component(node), _canvasGroup(canvasGroup), _tweens(tweens)
    {
    }

    engine::Task<> Show();
    engine::Task<> Hide();

private:
    engine::CanvasGroup& _canvasGroup;
    engine::Tweens& _tweens;
    engine::Tween _fade;
};

} // namespace foundation
