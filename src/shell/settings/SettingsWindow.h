#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "foundation/screens/ViewType.h"
#include "foundation/screens/WindowBase.h"
#include "game/controller/IInputLock.h"
#include "shell/menu/IGameEntry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine
{
class Button;
class Image;
class Node;
class Tasks;
class Text;
class Tweens;
} // namespace engine

namespace bridge
{
class Facade;
}

namespace foundation
{
class AudioProvider;
class IDragThreshold;
class SimpleClickButton;
class ToggleLikeIos;
} // namespace foundation

namespace game
{
class GameController;
class GameManager;
} // namespace game

namespace shell
{

class GameSettings;
class IHowToPlay;
class ViewsManager;
class WindowsManager;

/// The settings popup: the three switches, the help centre, the two pages, the privacy choices, how to
/// play, and a footer with the version. It slides up over a fading ground and stops the game's clock.
class SettingsWindow final : public foundation::WindowBase
{
public:
    static constexpr std::string_view WindowName = "SettingsWindow";
    static constexpr float SlideDistance = 2500;
    static constexpr double AnimationSeconds = 0.3;
    static constexpr double CloseDelay = 0.2;
    static constexpr float FooterHeight = 280;
    /// The panel's title band (150 high, 24 from the top, a gap under it) and its row of actions (a button
    /// over the padding, a gap above it), around the rows and the footer.
    static constexpr float PanelChrome = 150 + 24 + 32 + 56 + 132 + 32;
    static constexpr float ScreenMargin = 48;

    struct Parts
    {
        engine::Canvas& canvas;
        engine::Image& background;
        engine::Node& content;
        engine::Node& panelTransform;
        engine::Button& doneButton;
        foundation::SimpleClickButton& helpCenter;
        foundation::SimpleClickButton& privacy;
        foundation::SimpleClickButton& eula;
        foundation::SimpleClickButton& reviseConsent;
        foundation::SimpleClickButton& howToPlay;
        foundation::ToggleLikeIos& soundToggle;
        foundation::ToggleLikeIos& musicToggle;
        foundation::ToggleLikeIos& vibrationToggle;
        engine::Text& footerText;
    };

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        WindowsManager& windows;
        ViewsManager& views;
        game::IInputLock& input;
        const foundation::IDragThreshold& dragThreshold;
        GameSettings& settings;
        bool hasVibrator;
        std::function<int()> currentYear;
        /// Turns a page's address into what the web view opens: https addresses as they are, the bundled
        /// pages as files; nothing for any other address, which is then not opened.
        std::function<std::optional<std::string>(const std::string&)> pageAddress;
        game::GameManager* gameManager;       // none: no game to stop
        game::GameController* gameController; // none: no game to save
        IGameEntry* game;
        IHowToPlay* howToPlay; // none: the tutorial is not there, and its row is hidden
        bridge::Facade* bridge;
        foundation::AudioProvider* audio;
    };

    SettingsWindow(engine::Node& node, Needs needs, Parts parts);

    void DoneClick();
    void OnHelpCenterButtonClick();
    engine::Task<> OnPrivacyClick();
    engine::Task<> OnEulaClick();
    void OnReviseConsent();
    engine::Task<> OnHowToPlay();

    void UpdateView();
    void UpdatePositions();
    void UpdateFooterText();
    void ShowWindowAnimation();
    void HideWindowAnimation();

protected:
    void Start() override;
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnEndHide() override;
    void OnEscapeButton() override { DoneClick(); }

private:
    void Click();
    void Animate(float fromY, float toY, float fromAlpha, float toAlpha);
    engine::Task<> CloseWindowDelay();
    engine::Task<> OpenPage(std::string address);
    void SetGamePlaying(bool playing);
    void FitPanel(float rowsHeight);
    [[nodiscard]] engine::Node& VibrationRow() const;
    [[nodiscard]] foundation::ViewType TutorialReturn() const;

    Needs _needs;
    Parts _parts;
    std::vector<engine::Subscription> _subscriptions;
    std::vector<game::InputLockGuard> _animationLocks;
    float _backgroundAlpha = 1;
};

} // namespace shell
