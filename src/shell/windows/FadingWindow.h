#pragma once

#include "engine/async/Task.h"
#include "foundation/screens/WindowBase.h"

#include <string>
#include <string_view>

namespace engine
{
class CanvasGroup;
class Tweens;
} // namespace engine

namespace shell
{

/// A popup window that fades its group in and out over a fixed time.
class FadingWindow : public foundation::WindowBase
{
public:
    static constexpr double FADING_DURATION = 0.3;

    FadingWindow(engine::Node& node, engine::Canvas& canvas, engine::CanvasGroup& group, engine::Tweens& tweens);

    /// What a window's layout gives its root: a canvas drawn above the views and the group that fades.
    struct Layer
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& group;
    };
    static Layer AddLayer(engine::Node& root);

protected:
    /// Fades the group to `alpha`; a window destroyed meanwhile ends the wait.
    engine::Task<> FadeTo(float alpha);
    void OnEndHide() override;
    void SetAlpha(float alpha);

private:
    engine::CanvasGroup& _group;
    engine::Tweens& _tweens;
};

/// The placement of an advert inside a game: the prefix, then "Daily" for a daily game and "Regular" for
/// every other source.
std::string GameSourcePosition(bool daily, std::string_view prefix);

} // namespace shell
