#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "foundation/screens/WindowBase.h"

#include <string_view>
#include <vector>

namespace engine
{
class Button;
class CanvasGroup;
class Tasks;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace shell
{

class CustomizationManager;
class CustomizationPagesTabBar;
class ICustomizationPageView;
class WindowsManager;

/// The customization window: a row of tabs over one scrolling page of items per content type. The pages are
/// built on its first frame, and its first showing waits for them.
class CustomizationWindow final : public foundation::WindowBase
{
public:
    static constexpr std::string_view WindowName = "CustomizationWindow";
    static constexpr double FadeSeconds = 0.1;

    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& canvasGroup;
        engine::Button& doneButton;
        CustomizationPagesTabBar& pagesTabBar;
        std::vector<ICustomizationPageView*> pageViews; // page i belongs to tab i
    };

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        WindowsManager& windows;
        CustomizationManager& customization;
        foundation::AudioProvider* audio;
    };

    CustomizationWindow(engine::Node& node, Needs needs, Parts parts);

    engine::Task<> Initialize();
    void OnDoneClick();
    /// Back to the first tab with every page at its top; the game view asks for it as it hides.
    void ResetCustomizationWindow();

    engine::Task<> Show() override;
    engine::Task<> Hide() override;

protected:
    void Start() override;
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnEscapeButton() override { OnDoneClick(); }

private:
    engine::Task<> FadeTo(float alpha);

    Needs _needs;
    Parts _parts;
    engine::CompletionSource<> _initializeTCS;
    engine::Subscription _done;
};

} // namespace shell
