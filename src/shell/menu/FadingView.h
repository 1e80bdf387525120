#pragma once

#include "engine/async/Task.h"
#include "foundation/screens/ViewBase.h"

namespace engine
{
class CanvasGroup;
class Tweens;
} // namespace engine

namespace shell
{

/// A full-screen view that fades its own group and the group of its top buttons together when it shows and
/// hides. The top buttons have a canvas of their own, on while the view is.
class FadingView : public foundation::ViewBase
{
public:
    static constexpr double FADING_DURATION = 0.3;

    struct Groups
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& canvasGroup;
        engine::CanvasGroup& topButtonsGroup;
        engine::Canvas& topButtonsCanvas;
    };

    FadingView(engine::Node& node, engine::Tweens& tweens, Groups groups);

    engine::Task<> Show() override;
    engine::Task<> Hide() override;

protected:
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnEndHide() override;
    /// Between the fade out and the end of hiding.
    virtual engine::Task<> AfterFadeOut();

private:
    engine::Task<> FadeTo(float alpha);
    void SetAlpha(float alpha);

    engine::Tweens& _tweens;
    Groups _groups;
};

} // namespace shell
