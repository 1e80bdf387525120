/*
 * Puts the game scene together from parts that are handed in. Register only stores layouts and
 * callbacks; the objects appear when the scene is made and Build runs. Build creates the two
 * managers first, then the game view, whose making builds the table and fills in the shared
 * connections, and only then the menu that reads them. Windows opened later fetch their needs
 * through the same callbacks, so they see the managers, table and connections as they are at that
 * moment.
 */
#include "shell/startup/GameSceneInstaller.h"

#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/Facade.h"
#include "engine/core/Engine.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/services/IClock.h"
#include "foundation/ui/ThemeBuilders.h"
#include "game/controller/GameViewController.h"
#include "shell/ads/AdsInstaller.h"
#include "shell/customization/CustomizationLayouts.h"
#include "shell/customization/CustomizationManager.h"
#include "shell/daily/DailyInstaller.h"
#include "shell/gift/GiftLayouts.h"
#include "shell/menu/GameEntry.h"
#include "shell/menu/MenuLayouts.h"
#include "shell/settings/SettingsInstaller.h"
#include "shell/settings/SettingsLayouts.h"
#include "shell/table/GameTable.h"
#include "shell/windows/EndWindowLayouts.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

// The parameter is copied and not moved from, so the daily installer can still be given its fields
// afterwards.
GameSceneInstaller::GameSceneInstaller(Needs needs)
    : _needs(needs),
      _daily(std::make_unique<DailyInstaller>(DailyInstaller::Needs{
          needs.engine, needs.theme, needs.input, needs.dailies, needs.bridge, needs.notifications, &needs.edges}))
{
}

// Defined here because the header only forward-declares DailyInstaller and GameTable, and
// unique_ptr needs the whole types to delete them. The table is destroyed before _daily, whose
// calendar it was given.
GameSceneInstaller::~GameSceneInstaller() = default;

// The callbacks capture this, so the installer must outlive the registered templates. The managers
// and the table need not exist yet when this is called.
void GameSceneInstaller::Register(const std::string& name)
{
    auto& engine = _needs.engine;
    auto& scenes = engine.GetScenes();
    const MenuLayoutNeeds layout{_needs.theme,
                                 engine.GetTweens(),
                                 engine.GetEventSystem(),
                                 engine.GetInput(),
                                 engine.App(),
                                 engine.GetLog(),
                                 _needs.bridge ? &_needs.bridge->Analytics() : nullptr,
                                 &_needs.edges};
    RegisterMainViewLayout(scenes, layout, [this] { return MenuNeeds(); });
    RegisterGameViewLayout(scenes, layout, [this](engine::Node& view) { return BuildTable(view); });
    RegisterWinWindowLayout(scenes, _needs.theme, engine.GetPictures(), [this] { return EndNeeds(); });
    RegisterNoMoreMovesWindowLayout(scenes, _needs.theme, [this] { return EndNeeds(); });
    // connections.settings is passed here at registration, outside the callback that fetches the
    // other needs, so set it before Register.
    RegisterTutorialWinWindowLayout(
        scenes, _needs.theme, [this] { return EndNeeds(); }, connections.settings);
    // Can be made only once the table stands, for the gift is taken from it without a check.
    RegisterGiftRewardWindowLayout(scenes, _needs.theme, [this] {
        auto& engine = _needs.engine;
        return GiftRewardWindow::Needs{engine.GetTasks(), engine.GetTweens(), engine.GetInput(),
                                       engine.GetTexts(), _table->Gift(),     connections.audio};
    });
    RegisterCustomizationWindowLayout(scenes, _needs.theme, engine.GetTexts(), _needs.edges, [this] {
        auto& engine = _needs.engine;
        return CustomizationWindow::Needs{engine.GetTasks(), engine.GetTweens(), *_windows, *_needs.customization,
                                          connections.audio};
    });
    RegisterSettingsWindowLayout(scenes, _needs.theme, engine.GetTexts(), _needs.edges,
                                 [this] { return SettingsNeeds(); });
    _daily->Register();
    // Unlike the gift window, this one accepts a missing table and then gets no tutorial.
    RegisterTutorialWindowLayout(scenes, _needs.theme, engine.GetTexts(), [this] {
        return TutorialWindow::Needs{
            _needs.engine.GetTasks(), _needs.engine.GetTweens(), *_views, _table ? &_table->Tutorial() : nullptr,
            connections.settings,     connections.audio};
    });
    scenes.RegisterScene(name, [this](engine::Node& root) { Build(root); });
}

// Both managers are dereferenced, so they must exist first. The game and audio connections are
// filled in by BuildTable, which is why the main view has to come after the game view.
MainMenuController::Needs GameSceneInstaller::MenuNeeds() const
{
    auto& engine = _needs.engine;
    return {engine.GetTasks(),
            engine.GetLog(),
            engine.GetTexts(),
            engine.Services().clock,
            *_views,
            *_windows,
            _needs.input,
            connections.game,
            connections.interstitialPopup,
            connections.ads,
            connections.settings,
            connections.audio};
}

// Also needs both managers; the bridge and the connections are passed on even when they are null.
EndWindowNeeds GameSceneInstaller::EndNeeds() const
{
    auto& engine = _needs.engine;
    return {engine.GetTasks(), engine.GetTweens(), engine.GetTexts(), *_windows,     *_views,
            _needs.input,      connections.game,   connections.ads,   _needs.bridge, connections.audio};
}

// The list follows the order of the fields in SettingsWindow::Needs. The input manager stands in
// it twice, first as the touch lock and then as the drag threshold. Without a table the game
// manager, the controller and the tutorial are null, and the window then hides its how-to-play
// row.
SettingsWindow::Needs GameSceneInstaller::SettingsNeeds() const
{
    auto& engine = _needs.engine;
    auto* settings = _needs.settings;
    auto* table = _table.get();
    return {engine.GetTasks(),
            engine.GetTweens(),
            *_windows,
            *_views,
            _needs.input,
            _needs.input,
            settings->Settings(),
            engine.Services().vibration.HasVibrator(),
            [&engine] { return engine.Services().clock.LocalNow().Year(); },
            [settings](const std::string& address) { return settings->PageAddress(address); },
            table ? &table->Manager() : nullptr,
            table ? &table->Controller() : nullptr,
            connections.game,
            table ? &table->Tutorial() : nullptr,
            _needs.bridge,
            connections.audio};
}

/// The table goes into the game view as the view is made, and connects the game to the menu and windows.
GameView::Needs GameSceneInstaller::BuildTable(engine::Node& view)
{
    // Runs while the game view is being made, so both managers must be set. The bridge, adverts,
    // customization and settings are dereferenced too and cannot be null here. On a second build
    // the new table is finished before the old one is destroyed.
    _table = std::make_unique<GameTable>(
        GameTable::Needs{_needs.engine, _needs.theme, _needs.input, *_views, *_windows, *_needs.bridge,
                         _needs.ads->Services(), _needs.results, _needs.levelConfig, *_needs.customization,
                         _needs.settings->Settings(), _daily->Calendar(), connections.settings},
        view);
    // Filled in as soon as the table stands, since ConnectDaily below and the main view made later
    // read them.
    connections.game = &_table->Entry();
    connections.audio = &_table->Audio();
    _needs.ads->NativeViews().SetAudio(connections.audio);
    _needs.customization->connections.audio = connections.audio;
    // These three look up the window or the table when they are called, not now, so the
    // customization window need not exist yet.
    connections.resetCustomization = [this] { _windows->GetWindow<CustomizationWindow>().ResetCustomizationWindow(); };
    connections.backToMenu = [this] { _table->TopBar().BackToMenu(); };
    connections.updateBoosters = [this] { _table->Boosters().Display().UpdateAllViews(); };
    ConnectDaily();
    return GameView::Needs{connections.game, connections.backToMenu, connections.updateBoosters,
                           connections.resetCustomization};
}

/// The calendar reaches the table, the managers and the adverts; its reminders count the table's won deals.
void GameSceneInstaller::ConnectDaily()
{
    auto* overlays = &_needs.ads->NativeViews();
    // Filled by position from the present values. interstitialPopup is not set in this class, so
    // whoever supplies it must do so before the scene is built.
    _daily->connections = {_views,
                           _windows,
                           connections.game,
                           connections.audio,
                           connections.interstitialPopup,
                           &_needs.ads->Ads(),
                           overlays,
                           [overlays] { return overlays && overlays->NowActive(); }};
    // Comes after the connections are in place and needs the finished table for its statistics.
    _daily->StartReminders(_table->Statistics());
}

/// The felt under every view, so that a fade between two views, and a window shown while none is active (the
/// win window), lie on the table rather than on black.
void GameSceneInstaller::BuildFelt(engine::Node& root) const
{
    auto& felt = root.AddChild("felt");
    // Below the windows' canvas at 10 and behind canvases of order 0, whatever the felt's place
    // among its siblings.
    felt.AddComponent<engine::Canvas>().SetSortingOrder(-1);
    felt.AddComponent<engine::CanvasScaler>(WindowsManager::DEFAULT_CANVAS_RESOLUTION, 0.0F);
    _needs.theme.Picture(foundation::ThemeBuilders::Place(felt, "background", {0.5F, 0.5F}, {1125, 2436}),
                         "Backgrounds/Default");
}

/// The felt, the windows' canvas and its manager, then the views, each a root canvas of its own under the windows.
void GameSceneInstaller::Build(engine::Node& root)
{
    auto& engine = _needs.engine;
    auto& scenes = engine.GetScenes();
    BuildFelt(root);
    auto& windowsNode = root.AddChild("windows");
    windowsNode.AddComponent<engine::Canvas>().SetSortingOrder(10);
    auto& scaler = windowsNode.AddComponent<engine::CanvasScaler>(WindowsManager::DEFAULT_CANVAS_RESOLUTION, 0.0F);
    // The windows manager comes before the views manager, which takes a reference to it, and both
    // come before any view, as the views' callbacks dereference them.
    _windows = &root.AddComponent<WindowsManager>(WindowsManager::Needs{scenes, engine.GetTasks(), _needs.input,
                                                                        _needs.backButton, &_needs.ads->Overlays(),
                                                                        connections.settings},
                                                  windowsNode, scaler);
    _needs.settings->Connect(_windows);
    // _firstLaunch is handed over by address; that holds because the installer cannot be copied
    // and must stay in place while the scene lives.
    _views = &root.AddComponent<ViewsManager>(ViewsManager::Needs{engine.GetTasks(), _needs.input, *_windows,
                                                                  _needs.backButton, _needs.progress,
                                                                  &_needs.ads->Overlays(), &_firstLaunch});
    // The game view first, for the menu needs the table it builds; the menu is drawn over it.
    auto* gameView = scenes.Instantiate(GameViewPath, root);
    // The root already holds the felt and the windows, so indices 0 and 1 give the order game,
    // menu, felt, windows. The felt still lies behind and the windows in front, because their
    // canvases have sorting orders of their own.
    gameView->SetSiblingIndex(0);
    auto* mainView = scenes.Instantiate(MainViewPath, root);
    mainView->SetSiblingIndex(1);
    // Lists the menu first, although the game view was made first and is drawn below it.
    std::vector<foundation::ViewBase*> views{mainView->GetComponent<foundation::ViewBase>(),
                                             gameView->GetComponent<foundation::ViewBase>()};
    // With no calendar view the list simply stays at two.
    if (auto* calendar = _daily->BuildView(root))
        views.push_back(calendar);
    _views->SetViews(std::move(views));
    // Comes last, when the views are handed over and the table exists to answer the first-launch
    // question.
    _views->Initialize();
}

bool GameSceneInstaller::FirstLaunch::TutorialWanted()
{
    // Before the table exists the answer is no. The owner's table is looked up at each call, since
    // this object is created long before it.
    return _owner._table && _owner._table->Tutorial().TutorialWanted();
}

void GameSceneInstaller::FirstLaunch::StartTutorial()
{
    // Without a table the request is dropped, not kept for later.
    if (_owner._table)
        _owner._table->Tutorial().StartTutorial();
}

} // namespace shell
