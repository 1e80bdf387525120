#pragma once

#include "foundation/io/LoadingBinary.h"
#include "foundation/notifications/GiftNotificationHelper.h"
#include "foundation/notifications/LocalNotificationsManager.h"
#include "foundation/notifications/LocalNotificationsStarter.h"
#include "shell/daily/CalendarDataLoader.h"
#include "shell/daily/CalendarDataManager.h"
#include "shell/daily/DailyPush.h"

#include <memory>
#include <optional>

namespace engine
{
class Engine;
class Node;
} // namespace engine

namespace bridge
{
class Facade;
}

namespace foundation
{
class AudioProvider;
class ICompletedDeals;
class INoAdsView;
class IRewardedAds;
class ScreenEdges;
class ThemeBuilders;
class ViewBase;
} // namespace foundation

namespace game
{
class IInterstitials;
}

namespace shell
{

class DailyChallenge;
class IGameEntry;
class InputManager;
class ViewsManager;
class WindowsManager;

/// The daily challenge's part of the game scene: the calendar's store, made before the table that marks its days,
/// the calendar view with its windows, and the reminders' starter over the run's reminders.
class DailyInstaller
{
public:
    struct Needs
    {
        engine::Engine& engine;
        foundation::ThemeBuilders& theme;
        InputManager& input;
        DailyChallenge* dailies; // none: the calendar is left out
        bridge::Facade* bridge;
        foundation::LocalNotificationsManager& notifications; // lives for the whole run
        const foundation::ScreenEdges* edges;                 // none: the screens keep to the screen's own edges
    };
    /// What the calendar reaches of the rest of the scene once the table is built.
    struct Connections
    {
        ViewsManager* views = nullptr;
        WindowsManager* windows = nullptr;
        IGameEntry* game = nullptr;
        foundation::AudioProvider* audio = nullptr;
        game::IInterstitials* interstitialPopup = nullptr;
        foundation::IRewardedAds* rewardedAds = nullptr;
        foundation::INoAdsView* noAdsView = nullptr;
        std::function<bool()> overlayShown;
    };

    explicit DailyInstaller(Needs needs);
    ~DailyInstaller();
    DailyInstaller(const DailyInstaller&) = delete;
    DailyInstaller& operator=(const DailyInstaller&) = delete;

    [[nodiscard]] CalendarDataManager& Calendar() { return _calendar; }
    /// Registers the calendar view's and its windows' layouts.
    void Register();
    /// Makes the calendar view under the scene's root; none without a daily deal source.
    foundation::ViewBase* BuildView(engine::Node& root);
    /// Starts the reminders, which count the completed deals for the gift's.
    void StartReminders(foundation::ICompletedDeals& completedDeals);

    Connections connections;

private:
    Needs _needs;
    foundation::LoadingBinary _files;
    CalendarDataLoader _loader;
    CalendarDataManager _calendar;
    DailyPushDate _dailyPush;
    std::optional<foundation::GiftNotificationHelper> _gift;
    std::optional<foundation::LocalNotificationsStarter> _reminders;
};

} // namespace shell
