#pragma once

#include "bridge/core/Record.h"
#include "engine/core/Event.h"
#include "game/controller/IInputLock.h"
#include "shell/windows/EndWindowNeeds.h"
#include "shell/windows/FadingWindow.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class ParticleEffect;
class Text;
} // namespace engine

namespace game
{
class GameInfo;
}

namespace shell
{

class GiftPanel;

/// The window after a won deal: the result and the records, then the next deal, the calendar after a daily
/// game, or the menu. While the store review may show, no advert is shown here.
class WinWindow final : public FadingWindow
{
public:
    static constexpr std::string_view WindowName = "WinWindow";
    static constexpr const char* RATE_US_SPOT = "levelComplete";

    struct Parts
    {
        engine::Canvas& canvas;
        engine::CanvasGroup& groupWindow;
        engine::Button& mainMenuButton;
        engine::Button& newGameButton;
        engine::Button& closeButton;
        engine::Text& scoreText;
        engine::Text& bestScoreText;
        engine::Text& movesText;
        engine::Text& timeText;
        engine::Text& bestTimeText;
        engine::Text& dailyDateText;
        engine::Text& continueButtonText;
        engine::Text& scoreTitleText;
        engine::Text& timeTitleText;
        engine::ParticleEffect& firework;
        engine::Node& panel;  // grows to make room for the gift panel
        GiftPanel& giftPanel; // hidden until the gift asks for it
    };
    static constexpr float PanelHeight = 1100;
    static constexpr float GiftPanelHeight = 200;

    WinWindow(engine::Node& node, EndWindowNeeds needs, Parts parts);

    /// Fills the window for a finished game; called before it shows.
    void InitializeWindow(bool isNewBestTime, bool isNewBestScore, std::shared_ptr<game::GameInfo> gameInfo);
    /// The parameters of the "Win" screen's analytics event.
    void SetOnShowEventParameters(bridge::AnyMap parameters);

    engine::Task<> Show() override;
    engine::Task<> Hide() override;

    engine::Task<> NewGameClick();
    void GoToMenuClick();
    /// The gift panel's wish while it runs its animation: true holds the input lock, false lets it go. Asked
    /// twice, it still holds one lock, so a panel cannot leave the game deaf.
    void OnAbleToLockTouches(bool active);

    /// Set by the gift when its panel takes part in the win screen, cleared when it takes no part any more.
    bool showGiftPanel = false;
    [[nodiscard]] GiftPanel& GetGiftPanel() { return _parts.giftPanel; }

    /// The gift panel's bar is full: the reward window opens over this one.
    engine::Task<> ShowGiftRewardScreen();

protected:
    void Start() override;
    void OnBeginShow() override;
    void OnEndShow() override;

private:
    void Click() const;
    void MarkTitle(engine::Text& title, bool record, const char* plainKey);
    engine::Task<> AskRateUs();
    engine::Task<> ShowInterstitialOrSkip(std::string placement);
    engine::Task<> CloseWinWindow();
    engine::Task<> ShowCalendarViewFromDailyGame(std::shared_ptr<game::GameInfo> gameInfo);
    void ReportScreen(const char* screen);
    void ShowGiftPanel();
    void ReportGiftScreenOpened();
    void SetGiftPanelActive(bool active);

    EndWindowNeeds _needs;
    Parts _parts;
    std::shared_ptr<game::GameInfo> _gameInfo;
    bool _isDaily = false;
    bool _isRateUsReady = false;
    bridge::AnyMap _eventParametersOnShow;
    std::vector<engine::Subscription> _clicks;
    std::vector<game::InputLockGuard> _giftLocks; // one for each of the gift panel's requests; a release ends one
};

} // namespace shell
