/*
 * Builds the whole table inside the constructor and wires its parts by reference. Piles and pooled
 * cards come first, then the controller over them, then the top bar, booster bar, game manager and
 * tutorial, each taking parts made by earlier steps. Where two parts need each other, one is
 * constructed early and completed later, as with the booster bar and the tutorial launcher. The
 * callbacks handed out capture this object or long-lived services and look things up when they
 * run.
 */
#include "shell/table/GameTable.h"

#include "backend/requests/AppResources.h"
#include "bridge/ads/AdsProvider.h"
#include "bridge/config/RemoteConfig.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/Facade.h"
#include "engine/core/Engine.h"
#include "engine/resources/Localization.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/services/IClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ThemeBuilders.h"
#include "game/controller/AutoSolveController.h"
#include "game/controller/AutoSolver.h"
#include "game/controller/CardMover.h"
#include "game/controller/GameController.h"
#include "game/controller/GameInitializer.h"
#include "game/controller/GameInputController.h"
#include "game/controller/GameManager.h"
#include "game/controller/GameReports.h"
#include "game/controller/GameViewController.h"
#include "game/end/GameEndController.h"
#include "game/end/WinSequence.h"
#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/GameInfoAnalyticExtensions.h"
#include "game/model/PlayingCard.h"
#include "game/model/PlayingCardPool.h"
#include "game/model/PlayingCardTemplate.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitParticleEffect.h"
#include "game/model/SuitParticleEffectPool.h"
#include "game/model/SuitPile.h"
#include "game/tutorial/TutorialViewController.h"
#include "shell/customization/CustomizationLayouts.h"
#include "shell/customization/CustomizationManager.h"
#include "shell/customization/GameBackgroundViewController.h"
#include "shell/daily/CalendarDataManager.h"
#include "shell/menu/GameEntry.h"
#include "shell/settings/GameSettings.h"
#include "shell/table/FoundationSoundClock.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WinWindow.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

using foundation::ThemeBuilders;

namespace
{
/// The auto-solve button's place under the columns: its centre above the table's bottom, and its size.
constexpr float AutoSolveY = 320;
// Centred at 320 and 160 high, the button's place reaches from 240 to 400 above the bottom;
// BuildTutorial works out its text position from the same two constants.
constexpr glm::vec2 AutoSolveSize{600, 160};
/// The end animation's skip hint: its centre above the table's bottom, in the bottom bar's top, over its buttons.
constexpr float SkipHintY = 256;
// At 48 high around 256, the hint covers 232 to 280 above the bottom.
constexpr glm::vec2 SkipHintSize{600, 48};
} // namespace

// Members are initialized in the order the header declares them, whatever the order of this list.
// The body then runs the build steps, whose order matters because many of them dereference
// pointers set by earlier ones.
GameTable::GameTable(Needs needs, engine::Node& gameView)
    : _needs(needs),
      _switches(needs.settings),
      _customization(needs.customization),
      _reports(needs.bridge),
      _interstitials(needs.ads.ads),
      _endWindows(needs.windows, needs.ads.nativeViews),
      _audio(_switches, needs.ads.ads),
      _remote(bridge::RemoteConfig(needs.bridge)),
      _tableAudio(needs.engine, _audio, _remote),
      _vibration(needs.engine.Services().vibration, _switches, _endWindows),
      _foundationSound(_audio),
      _boosterManager(game::BoosterFactory(needs.engine.Services().preferences, _remote), _audio),
      _files(needs.engine.Files()),
      _dataLoader(_files, needs.engine.GetLog()),
      _savedGame(_dataLoader),
      _statistics(needs.engine.Services().preferences, _boosterManager, needs.calendar, needs.engine.Services().clock),
      _tableAds({needs.ads, needs.bridge, needs.input, needs.views, needs.windows, _record, _statistics,
                 _switches.Music(), needs.customization.OnItemAcquired}),
      _supply(needs.engine.Services().preferences, _files, needs.engine.GetLog(), needs.levelConfig,
              needs.engine.Services().clock.RandomSeed()),
      _history(0) // the booster controller sets the remote limit as it starts, before the first step
{
    _savedGame.Initialize();
    _statistics.Initialize();
    // The loading task is kept in a member, so it is not dropped when the constructor returns
    // while deals may still be loading.
    _supplyLoading = _supply.Initialize();
    // The gift manager must exist before BuildController, where the win sequence dereferences it.
    BuildGift();
    // The controller, booster bar, manager and win sequence all take these reports by
    // dereferencing the pointer, so they are made before any of them. The bridge reports fill two
    // links because they implement more than one interface.
    _gameReports = std::make_unique<game::GameReports>(
        game::GameReportsLinks{_reports, _reports, needs.results, _statistics, _customization,
                               needs.engine.Services().clock, needs.engine.GetTasks(), _endWindows});
    // The component on the view's node calls into this member every frame, so the table must stay
    // alive as long as that node is updated.
    gameView.AddComponent<FoundationSoundClock>(_foundationSound);
    gameView.FindChild("background")->AddComponent<GameBackgroundViewController>(_customization);
    // Only the launcher is made here, since the top bar needs a reference to it. Its Build call
    // waits until BuildTutorial, when the controller, touch input and manager exist.
    _tutorial = std::make_unique<TutorialLauncher>(
        TutorialLauncher::Needs{needs.engine.GetTasks(), needs.bridge, _reports, needs.engine.Services().clock,
                                needs.windows, needs.views, _statistics, needs.settingsWindow});
    // The children "background", "table" and "topButtons" are dereferenced unchecked, so the game
    // view must already contain them.
    BuildPiles(*gameView.FindChild("table"));
    auto& topButtons = *gameView.FindChild("topButtons");
    // The skip hint is built first because the end controller made inside BuildController takes
    // its canvas group.
    BuildController(BuildSkipHint(topButtons));
    BuildTopBar(topButtons);
    // Second half of the booster bar: it was constructed in BuildPiles because the controller
    // needs its display, and it can be filled only now that the controller and touch input exist.
    _boosterBar->Build(topButtons, {*_controller, *_gameReports, *_touchInput});
    BuildManager();
    // Comes after BuildTopBar, whose nodes it finds by name, and after BuildManager, whose manager
    // it passes to the launcher.
    BuildTutorial(topButtons);
    BuildCustomizationButton(*topButtons.FindChild("bottomBar")->FindChild("customizationPlace"));
    // Last, because it dereferences both the manager and the controller.
    _entry = std::make_unique<GameEntry>(*_manager, *_controller, _savedGame, _statistics);
}

// Defined here and not in the header because destroying the unique_ptr members needs their
// complete types, which the header only declares.
GameTable::~GameTable() = default;

void GameTable::BuildPiles(engine::Node& tableCanvas)
{
    auto& engine = _needs.engine;
    // An unmarked place (the waste, the stock) asks for no picture.
    auto picture = [&pictures = engine.GetPictures()](const std::string& name) {
        // The lambda holds a reference to the engine's pictures and to no local variable, so the
        // copy inside the card pool's factory still works after this method returns.
        return name.empty() ? nullptr : pictures.Get(name);
    };
    // The layout's nodes come first: the effects, mover, cards and booster bar below all take
    // containers from them.
    _nodes = game::GameTableLayout::Build(tableCanvas, picture);
    _effects = std::make_unique<game::SuitParticleEffectPool>(*_nodes.frontContainerVfx, picture);
    _mover = std::make_unique<game::CardMover>(engine.GetTweens(), _needs.input, _vibration, *_nodes.frontContainer,
                                               *_nodes.frontContainerVfx);
    // The pool calls this factory when it needs another card, possibly long after the build, so
    // the card container is read through the table at that moment. The factory gives back a plain
    // pointer to a card built on a new child node.
    _cards = std::make_unique<game::PlayingCardPool>([this, picture] {
        return &game::PlayingCardTemplate::Build(_nodes.cards->AddChild("card"), _needs.engine.GetTweens(), picture);
    });
    _initializer = std::make_unique<game::GameInitializer>(*_cards, _customization);
    // Made before the controller, which takes the bar's display; the history, record and remote
    // values are shared with the rest of the table by reference.
    _boosterBar = std::make_unique<BoosterBar>(
        BoosterBar::Needs{engine, _needs.theme, _needs.input, _needs.ads.ads, _needs.ads.nativeViews, _record, _remote,
                          _boosterManager, _history, _foundationSound},
        *_nodes.frontContainer,
        [this](engine::Node& parent, const game::PlayingCard& original, bool face) -> game::PlayingCard& {
            return CopyCard(parent, original, face);
        });
}

/// A card for the hint's demonstration: the look of the original, but it takes no touches.
game::PlayingCard& GameTable::CopyCard(engine::Node& parent, const game::PlayingCard& original, bool face)
{
    auto& pictures = _needs.engine.GetPictures();
    auto& copy = game::PlayingCardTemplate::Build(
        parent.AddChild("phantom"), _needs.engine.GetTweens(),
        [&pictures](const std::string& name) { return name.empty() ? nullptr : pictures.Get(name); });
    // The card is set before its pictures and side, and the view is refreshed after them. The
    // caller's flag, not the original's state, decides which side shows, so a face-down card can
    // be demonstrated face up.
    copy.SetCard(original.GetCard());
    copy.UpdateCardFaceSprite(_customization.Face(original.GetCard().GetShortSpriteName()));
    copy.UpdateCardBackSprite(_customization.Back());
    copy.SetVisibleFaceSilent(face);
    copy.UpdateView();
    // Without this the copy could take touches meant for the real cards. Nothing here removes the
    // copy: it stays under the given parent until other code takes it away.
    copy.SetInteractable(false);
    copy.CardTransform().SetPosition(original.CardTransform().Position());
    return copy;
}

/// The piles on their places, the auto-solve button under the columns, and the controller over them.
void GameTable::BuildController(engine::CanvasGroup& skipHint)
{
    auto& engine = _needs.engine;
    auto& tweens = engine.GetTweens();
    // The highlights form one flat list: 0 to 6 for the columns, 7 to 10 for the foundations, 11
    // for the waste and 12 for the stock. The layout must supply them in this order, or a pile
    // would light up another pile's place.
    auto highlight = [this](int i) -> engine::Graphic& { return *_nodes.highlights[static_cast<std::size_t>(i)]; };
    auto& waste = _nodes.waste->AddComponent<game::PoolPile>(tweens, highlight(11));
    // The canvas group sits on the panel around the button, so the auto-solve controller can act
    // on the button's whole place at once.
    auto& panel = ThemeBuilders::Place(*_nodes.table, "autoSolve", {0.5F, 0.0F}, AutoSolveSize, {0, AutoSolveY});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& button = _needs.theme.GreenButton(panel, "autoSolveButton",
                                            engine.GetTexts().Get("ui.game_screen.buttons.auto_solve"), 520);
    auto& autoSolve = panel.AddComponent<game::AutoSolveController>(tweens, group, button, _audio, _vibration);
    // Kept beyond this method because BuildTutorial links the tutorial to the same controller.
    _autoSolve = &autoSolve;
    // The stock links to the waste, so the waste is made above it. The step object given here is
    // the one the game controller gets too, so both work on the same current step.
    auto& stock = _nodes.stock->AddComponent<game::DeckOfCards>(
        tweens, highlight(12),
        game::StockLinks{waste, *_mover, _step, _audio, _vibration, *_nodes.iconRepeat, *_nodes.iconClose});
    std::array<game::CardStack*, 7> stacks{};
    // Column i takes highlight i, so the seven columns use 0 to 6.
    for (std::size_t i = 0; i < stacks.size(); ++i)
        stacks[i] = &_nodes.columns[i]->AddComponent<game::CardStack>(tweens, highlight(static_cast<int>(i)));
    std::array<game::SuitPile*, 4> suits{};
    // Foundations start after the seven columns: i = 0 takes highlight 7 and i = 3 takes 10. The
    // last effect link is a question, not a value, so a pile learns whether auto-solve is running
    // at the moment it asks.
    for (std::size_t i = 0; i < suits.size(); ++i)
        suits[i] = &_nodes.foundations[i]->AddComponent<game::SuitPile>(
            tweens, highlight(7 + static_cast<int>(i)),
            game::SuitPileEffects{engine.GetTasks(), *_effects, _foundationSound, _vibration, *_nodes.frontContainerVfx,
                                  [&autoSolve] { return autoSolve.Autosolving(); }});
    // The controller receives the piles as pointers and references to components on the layout's
    // nodes. The reports and the booster display are dereferenced here, so both must have been
    // made by now.
    _controller = &_nodes.table->AddComponent<game::GameController>(
        game::TablePiles{stock, stacks, waste, suits},
        game::GameControllerLinks{engine.GetTasks(), tweens, _record, _savedGame, _statistics, *_gameReports,
                                  _tableAds.Recycle(), _boosterBar->Display(), _history, _needs.input, _endWindows,
                                  _needs.ads.ads, _audio, _vibration, _foundationSound, *_mover, _step, autoSolve});
    // The ads were constructed before the stock existed, so they receive its deck-reset event
    // here, although the controller has already been given their recycle part.
    _tableAds.Initialize(stock.OnDeckResetCards);
    auto& end = _nodes.table->AddComponent<game::GameEndController>(
        engine.GetTasks(), tweens, engine.GetInput(), _customization, _audio, _nodes.stock->Rect(), skipHint);
    // The auto-solver is a separate object from the auto-solve controller: it joins that
    // controller and its button to the game controller that makes the moves.
    _autoSolver = std::make_unique<game::AutoSolver>(engine.GetTasks(), *_controller, autoSolve, _needs.input,
                                                     _boosterBar->Display(), _audio);
    // Takes the end controller made just above and the gift manager from BuildGift.
    _winSequence = std::make_unique<game::WinSequence>(
        game::WinSequenceLinks{engine.GetTasks(), *_controller, _record, _statistics, *_gift, _needs.calendar,
                               *_gameReports, _savedGame, _needs.input, end, autoSolve, _needs.views, _endWindows});
    // The canvas lookup is dereferenced, so the table node must lie under a Canvas. The pointer is
    // kept for the booster bar and the tutorial.
    _touchInput = &_nodes.table->AddComponent<game::GameInputController>(
        engine.GetInput(), engine.GetEventSystem(), *_nodes.table->GetComponentInParents<engine::Canvas>(),
        *_controller, _needs.input, _endWindows);
}

/// The end animation's hint that a tap ends it, just above the bottom bar, below where the cards go round; the
/// animation fades it in once a tap may skip.
engine::CanvasGroup& GameTable::BuildSkipHint(engine::Node& buttons)
{
    auto& theme = _needs.theme;
    auto& hint = ThemeBuilders::Place(buttons, "skip", {0.5F, 0.0F}, SkipHintSize, {0, SkipHintY});
    theme.Label(ThemeBuilders::Fill(hint, "skipHint"), theme.Styles().styles.caption, theme.Palette().white,
                _needs.engine.GetTexts().Get("ui.game_screen.tap_to_skip"));
    auto& group = hint.AddComponent<engine::CanvasGroup>();
    // Zero alpha hides the hint while its node stays active, so a fade needs to change just the
    // group's alpha.
    group.SetAlpha(0);
    return group;
}

/// Moves, score and time along the top between the way back and the settings, the deal's number under them;
/// the tutorial's skip in the place of the bottom bar, which it hides.
void GameTable::BuildTopBar(engine::Node& topButtons)
{
    auto& theme = _needs.theme;
    const auto& styles = theme.Styles().styles;
    const auto white = theme.Palette().white;
    // Hung from the top with its centre 130 down, the 200-high bar covers 30 to 230 below the top
    // edge.
    auto& bar = ThemeBuilders::Place(topButtons, "topBar", {0.5F, 1.0F}, {1125, 200}, {0, -130});
    // The x value is a fraction of the bar's width: 0.3 of 1125 puts the steps 337.5 from the left
    // edge. The labels start empty and are passed to the view controller below.
    auto text = [&](const char* name, float x, const foundation::TextStyle& style) -> engine::Text& {
        return theme.Label(ThemeBuilders::Place(bar, name, {x, 0.6F}, {240, 60}), style, white, "");
    };
    auto& steps = text("stepsText", 0.3F, styles.topBar);
    auto& score = text("scoreText", 0.5F, styles.topBar);
    auto& time = text("timeText", 0.7F, styles.topBar);
    auto& seed = theme.Label(ThemeBuilders::Place(bar, "seedText", {0.5F, 0.15F}, {400, 44}), styles.caption,
                             theme.Palette().onFeltSoft, "");
    auto& back = theme
                     .RoundButton(ThemeBuilders::Place(bar, "backToMenuPlace", {0.08F, 0.5F}, {130, 130}),
                                  "backToMenuButton", "Icons/Home")
                     .button;
    // BuildTutorial finds this button's parent by the names "topBar" and "settingsPlace" to hide
    // it during a tutorial, so a rename must be made in both places.
    auto& settings = theme
                         .RoundButton(ThemeBuilders::Place(bar, "settingsPlace", {0.92F, 0.5F}, {130, 130}),
                                      "settingsButton", "Icons/Settings")
                         .button;
    // The names "skipPlace" and "skipButton" are looked up again in BuildTutorial. The button, not
    // its place, is what gets switched on and off.
    auto& skip = theme.PlainButton(ThemeBuilders::Place(topButtons, "skipPlace", {0.5F, 0.0F}, {400, 120}, {0, 150}),
                                   "skipButton", _needs.engine.GetTexts().Get("ui.game_screen.tap_to_skip"), 400);
    skip.GetNode().SetActive(false); // only a tutorial game offers a skip
    // The views manager fills two separate links, and the tutorial launcher is already constructed
    // though not yet built.
    _topBar = &bar.AddComponent<game::GameViewController>(
        game::TopBarParts{steps, score, time, seed, back, skip, settings},
        game::TopBarLinks{_needs.engine.GetTasks(), _needs.engine.GetTexts(), _audio, *_controller, _record,
                          _needs.input, _needs.views, _needs.views, _needs.windows, _interstitials, _reports,
                          *_tutorial});
}

/// The gift of the first three wins, whose hints go into the booster stock.
void GameTable::BuildGift()
{
    auto& engine = _needs.engine;
    auto& windows = _needs.windows;
    // Both callbacks ask the window manager for the win window when they run, so building the
    // table does not fetch that window.
    GiftManager::WinScreen winScreen{[&windows] { return &windows.GetWindow<WinWindow>().GetGiftPanel(); },
                                     [&windows](bool show) { windows.GetWindow<WinWindow>().showGiftPanel = show; }};
    // The remote switch is read through a callback each time the gift manager asks, so a value
    // that arrives after the table is built can still count.
    _gift = std::make_unique<GiftManager>(GiftManager::Needs{
        engine.Services().preferences, _statistics, _giftBoosters,
        [&facade = _needs.bridge] { return bridge::RemoteConfig(facade).Get(GiftManager::WIN_SCREEN_GIFT_RC, true); },
        std::move(winScreen)});
    // The assets folder may be given as a relative path; it is made absolute against the working
    // directory before the gift's configuration is read from it.
    const backend::AppResources resources(engine.Services().files,
                                          std::filesystem::absolute(engine.AssetsFolder() / "Resources"));
    _gift->Initialize(resources.LoadText(GiftManager::GIFT_CONFIG_PATH));
}

/// The customization button in the bottom bar's middle, between undo and hint.
void GameTable::BuildCustomizationButton(engine::Node& place)
{
    auto& engine = _needs.engine;
    // The qualifier is required: inside this method the plain name would find the member function
    // itself and not the free one.
    shell::BuildCustomizationButton(
        place, _needs.theme, engine.GetTexts(),
        {engine.GetTasks(), engine.Services().preferences, _needs.windows, _needs.input, &_audio,
         [&facade = _needs.bridge] { return bridge::RemoteConfig(facade).Get("customizationButtonLabel", true); },
         [this] { _boosterBar->Display().StopPhantomAnimation(); },
         [this] {
             // With no current game the parameters stay empty and the popup is still reported. The
             // manager is read through the table when the callback runs.
             game::AnalyticsParameters parameters;
             if (const auto game = _manager->CurrentGame())
                 game::GameInfoAnalyticExtensions::AddGameSourceParameters(*game, parameters);
             _reports.PopupOpened("Customization", parameters, 0);
         }});
}

void GameTable::BuildManager()
{
    // Needs the top bar, initializer, controller and reports, so it follows the steps that make
    // them. The bridge reports are passed twice, for two different links.
    _manager = &_nodes.table->AddComponent<game::GameManager>(game::GameManagerLinks{
        _needs.engine.GetTasks(), _record, *_topBar, *_initializer, *_controller, _boosterManager, _needs.views,
        _supply, _interstitials, _reports, _reports, *_gameReports});
}

/// The explanation of the stage just above the auto-solve button's place, and the objects the tutorial hides or
/// shows: the skip button in place of the settings and the booster bar. Held that low, the explanation stays
/// clear of the tutorial's first columns on a tablet's short screen too.
void GameTable::BuildTutorial(engine::Node& topButtons)
{
    auto& theme = _needs.theme;
    // 320 plus half of 160 is 400, the top edge of the auto-solve place, and the theme's small gap
    // is added to that.
    const float above = AutoSolveY + AutoSolveSize.y / 2 + theme.Measures().gapSmall;
    auto& place = ThemeBuilders::Place(topButtons, "tutorialDescription", {0.5F, 0.0F}, {960, 300}, {0, above});
    // With the pivot on the bottom edge, the offset above names where the box begins and not its
    // centre, so the 300 of height extend upwards from there.
    place.Rect().SetPivot({0.5F, 0});
    auto& description = theme.Label(place, theme.Styles().styles.body, theme.Palette().white, "");
    // Bottom alignment keeps a short text next to the button's place; longer ones wrap and grow
    // upwards.
    description.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Bottom);
    description.SetWrap(true);
    description.SetLineSpacing(theme.Styles().bodyLineHeight);
    auto* bar = topButtons.FindChild("topBar");
    // The first list belongs to the tutorial and the second to ordinary play, and the view
    // controller receives them in that order. Swapping them would exchange what is hidden and what
    // is shown.
    std::vector<engine::Node*> tutorialObjects{&place, topButtons.FindChild("skipPlace")->FindChild("skipButton")};
    std::vector<engine::Node*> ordinaryObjects{topButtons.FindChild("bottomBar"), bar->FindChild("settingsPlace")};
    auto& view = place.AddComponent<game::TutorialViewController>(_needs.engine.GetTweens(), std::move(tutorialObjects),
                                                                  std::move(ordinaryObjects), description);
    // Completes the launcher with the live controller, the phantom from the booster bar and the
    // auto-solve and input components, which is why this step comes so late.
    _tutorial->Build(game::TutorialGame::Links{_needs.engine.GetTasks(), *_controller, *_initializer, view,
                                               _boosterBar->Phantom(), _needs.input, _needs.engine.GetTexts(),
                                               *_autoSolve, *_touchInput},
                     *_manager);
}

} // namespace shell
