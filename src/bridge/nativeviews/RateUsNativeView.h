#pragma once

#include "bridge/nativeviews/NativeViewBase.h"
#include "engine/core/Event.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine
{
class Button;
class CanvasGroup;
class Image;
class Tasks;
class Tweens;
} // namespace engine

namespace foundation
{
class GoldenButton;
}

namespace bridge
{

class ExternalService;
class SupportService;

/// The game's own rating prompt: five hearts and a submit button, then, for fewer than five, a page that
/// offers the help centre. The owner sets `OnClose` and `OnSubmit` after fetching it and before showing it.
class RateUsNativeView final : public NativeViewBase
{
public:
    static constexpr std::string_view ClassName = "RateUsNativeView";
    static constexpr double FadeDuration = 0.3;

    struct Heart
    {
        engine::Button* button;
        engine::Image* image; // lit while the heart counts
    };
    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& fullGroup;
        engine::CanvasGroup& rateUsGroup;
        foundation::GoldenButton& submit;
        engine::Button& exit;
        std::vector<Heart> hearts;
        engine::CanvasGroup& leaveFeedBackGroup;
        engine::Button& leaveFeedback;
        engine::Button& close;
    };
    struct Needs
    {
        NativeViewsManager& manager;
        engine::Tweens& tweens;
        ExternalService& external;
        SupportService& support;
    };

    RateUsNativeView(engine::Node& node, Parts parts, Needs needs);

    engine::Task<> Show() override;
    engine::Task<> Hide() override;

    void OnHeartClick(int index);
    void SetHeartsActivity(int index);
    void Submit();
    void OnLeaveFeedback();

    /// Called whenever the view begins to hide, until a rating is submitted.
    std::function<void()> OnClose = [] {};
    std::function<void(int)> OnSubmit = [](int) {};

    [[nodiscard]] int HeartsCount() const { return _heartsCount; }

protected:
    void Start() override;
    void OnBeginShow() override;
    void OnBeginHide() override;

private:
    engine::Task<> Fade(engine::CanvasGroup& group, float alpha, double delay = 0);
    engine::Task<> ShowLeaveFeedbackPage();

    Parts _parts;
    Needs _needs;
    int _heartsCount = 0;
    std::vector<engine::Subscription> _clicks;
};

} // namespace bridge
