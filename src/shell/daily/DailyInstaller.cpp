/*
 * Wires the daily calendar into the scene. The constructor loads the stored calendar, Register
 * hands the layouts a function that gathers their needs at build time, and BuildView instantiates
 * the view from its template. The public connections must therefore be filled after construction
 * but before a layout is built, and StartReminders must have run by then for the calendar to
 * receive the reminders.
 */
#include "shell/daily/DailyInstaller.h"

#include "bridge/config/RemoteConfig.h"
#include "bridge/services/Facade.h"
#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/ViewBase.h"
#include "shell/daily/CalendarLayoutNeeds.h"
#include "shell/daily/CalendarLayouts.h"

namespace shell
{

namespace
{
constexpr std::int32_t DefaultFutureDays = 7;
}

// Members are initialized in the order the header declares them, and later ones use earlier ones:
// the loader takes the files, the calendar takes the loader. Reordering the declarations would
// break this.
DailyInstaller::DailyInstaller(Needs needs)
    : _needs(needs),
      _files(needs.engine.Services().files),
      _loader(_files, needs.engine.GetLog()),
      _calendar(_loader),
      _dailyPush(needs.engine.Services().preferences, needs.engine.Services().clock)
{
    _loader.Initialize();
    _calendar.Initialize();
}

DailyInstaller::~DailyInstaller() = default;

void DailyInstaller::Register()
{
    auto needs = [this] {
        auto& engine = _needs.engine;
        const auto& c = connections;
        // Seven days apply without a bridge, and also serve as the default passed to the remote
        // configuration.
        const int futureDays = _needs.bridge
                                   ? bridge::RemoteConfig(*_needs.bridge).Get("numberOfRVDays", DefaultFutureDays)
                                   : DefaultFutureDays;
        // Views, windows and the daily source are dereferenced here and must be set; the game,
        // ads, popup and audio go on as pointers. The reminders are null until StartReminders.
        return CalendarLayoutNeeds{
            _needs.theme,
            engine.GetPictures(),
            engine.GetInput(),
            CalendarScreenController::Needs{engine.GetTasks(), engine.Services().clock, engine.GetTexts(), _calendar,
                                            *c.views, *c.windows, _needs.input, *_needs.dailies, _dailyPush.value,
                                            c.game, c.rewardedAds, c.noAdsView, _reminders ? &*_reminders : nullptr,
                                            c.interstitialPopup, c.audio},
            CalendarScreenView::Needs{engine.GetTasks(), engine.GetTweens(), engine.Services().preferences,
                                      _needs.input, *c.views, *c.windows,
                                      _needs.bridge ? &_needs.bridge->Analytics() : nullptr, c.audio},
            futureDays,
            c.overlayShown,
            _needs.edges};
    };
    auto& scenes = _needs.engine.GetScenes();
    RegisterCalendarScreenLayout(scenes, needs);
    RegisterCalendarTutorialWindowLayout(scenes, needs);
    RegisterTrophyRewardPopupLayout(scenes, needs);
}

foundation::ViewBase* DailyInstaller::BuildView(engine::Node& root)
{
    // Leaving here keeps the view's template from running, whose needs dereference the daily
    // source.
    if (!_needs.dailies)
        return nullptr;
    auto* view = _needs.engine.GetScenes().Instantiate(CalendarViewPath, root);
    return view ? view->GetComponent<foundation::ViewBase>() : nullptr;
}

void DailyInstaller::StartReminders(foundation::ICompletedDeals& completedDeals)
{
    auto& engine = _needs.engine;
    _gift.emplace(completedDeals, _needs.notifications, engine.GetTexts(), engine.Services().clock);
    // The starter is built over the gift helper, so the helper is made first; being declared
    // first, it is also destroyed last.
    _reminders.emplace(_needs.notifications, *_gift, _dailyPush, engine.GetTexts(), engine.Services().clock,
                       engine.App());
    _reminders->Initialize();
}

} // namespace shell
