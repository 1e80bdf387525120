/*
 * Owns the services and helpers of one card table and gives the rest of the shell access to its
 * main parts. Service members are constructed in declaration order and refer to one another, then
 * the constructor's build steps fill the pointers. Smart pointers mark helpers owned here, while
 * plain pointers mark components that belong to the view's nodes. The accessors simply
 * dereference, so they rely on the constructor having finished.
 */
#pragma once

#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/FoundationSoundManager.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/io/LoadingBinary.h"
#include "foundation/pools/Pool.h"
#include "game/boosters/BoosterManager.h"
#include "game/controller/CurrentGameStep.h"
#include "game/controller/GameHistory.h"
#include "game/controller/GameRecord.h"
#include "game/controller/GameTableLayout.h"
#include "game/deals/LevelConfig.h"
#include "game/save/GameDataLoader.h"
#include "game/save/LastGameDataLoader.h"
#include "game/statistics/GameStatistics.h"
#include "shell/ads/AdsInterstitials.h"
#include "shell/ads/TableAds.h"
#include "shell/gift/GiftManager.h"
#include "shell/gift/StockGiftBoosters.h"
#include "shell/table/BoosterBar.h"
#include "shell/table/BridgeGameReports.h"
#include "shell/table/EndWindows.h"
#include "shell/table/RemoteValues.h"
#include "shell/table/TableAudio.h"
#include "shell/table/TutorialLauncher.h"

#include <memory>
#include <optional>

namespace engine
{
class CanvasGroup;
class Engine;
class Node;
} // namespace engine

namespace bridge
{
class AdsProvider;
}

namespace foundation
{
class ThemeBuilders;
} // namespace foundation

namespace game
{
class AutoSolveController;
class AutoSolver;
class IGameResults;
class CardMover;
class GameController;
class GameInitializer;
class GameInputController;
class GameManager;
class GameReports;
class GameViewController;
class PlayingCardPool;
class SuitParticleEffectPool;
class WinSequence;
} // namespace game

namespace shell
{

class CalendarDataManager;
class CustomizationManager;
class GameSettings;
class GameEntry;
class ISettingsWindow;
class InputManager;
class ViewsManager;
class WindowsManager;

/// The card table of the game view and everything that plays on it: the piles, the pooled cards and
/// effects, the controller and the game manager with their collaborators, and the top bar. It lives as
/// long as the game scene; its components live on the view's nodes.
class GameTable
{
public:
    // Apart from the settings window these are references, and the table keeps them along with
    // further references taken from them. What they refer to must therefore outlive the table.
    struct Needs
    {
        engine::Engine& engine;
        foundation::ThemeBuilders& theme;
        InputManager& input;
        ViewsManager& views;
        WindowsManager& windows;
        bridge::Facade& bridge;
        const AdsServices& ads;
        game::IGameResults& results;
        game::ILevelConfigSource& levelConfig;
        CustomizationManager& customization;
        GameSettings& settings;
        CalendarDataManager& calendar;
        // The one member that may be left out; it is then null and is passed on as null to the
        // tutorial launcher.
        ISettingsWindow* settingsWindow = nullptr;
    };

    /// Builds into the game view's root, whose "table" and "topButtons" nodes it fills.
    GameTable(Needs needs, engine::Node& gameView);
    ~GameTable();
    // Callbacks capture this object and many parts hold references to its members, so a copy would
    // leave them tied to the original. Declaring the copy operations deleted also rules out
    // moving.
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    [[nodiscard]] GameEntry& Entry() const { return *_entry; }
    [[nodiscard]] game::GameController& Controller() const { return *_controller; }
    [[nodiscard]] game::GameManager& Manager() const { return *_manager; }
    [[nodiscard]] foundation::AudioProvider& Audio() { return _audio; }
    [[nodiscard]] game::GameViewController& TopBar() const { return *_topBar; }
    [[nodiscard]] GiftManager& Gift() { return *_gift; }
    [[nodiscard]] game::GameStatistics& Statistics() { return _statistics; }
    [[nodiscard]] BoosterBar& Boosters() const { return *_boosterBar; }
    [[nodiscard]] TutorialLauncher& Tutorial() const { return *_tutorial; }

private:
    // Each step relies on pointers set by earlier ones; the constructor holds the one place where
    // their order is laid down.
    void BuildPiles(engine::Node& tableCanvas);
    void BuildController(engine::CanvasGroup& skipHint);
    engine::CanvasGroup& BuildSkipHint(engine::Node& buttons);
    void BuildTopBar(engine::Node& topButtons);
    void BuildManager();
    void BuildGift();
    void BuildCustomizationButton(engine::Node& place);
    void BuildTutorial(engine::Node& topButtons);
    [[nodiscard]] game::PlayingCard& CopyCard(engine::Node& parent, const game::PlayingCard& original, bool face);

    // Declaration order from here on is construction order, and destruction runs the other way. A
    // member that uses another while being constructed must stay below it.
    Needs _needs;
    GameSettings& _switches;
    CustomizationManager& _customization;
    BridgeGameReports _reports;
    AdsInterstitials _interstitials;
    EndWindows _endWindows;
    // Shared by the table's sounds, the foundation ladder and the boosters, so it is declared
    // above them.
    foundation::AudioProvider _audio;
    RemoteValues _remote;
    TableAudio _tableAudio;
    foundation::VibrationController _vibration;
    foundation::FoundationSoundManager _foundationSound;
    game::BoosterManager _boosterManager;
    // Initialized from the booster manager, which must stay the earlier of the two.
    StockGiftBoosters _giftBoosters{_boosterManager};
    // Both the saved-game loader and the deal supply read through this, so it comes before them.
    foundation::LoadingBinary _files;
    game::GameDataLoader _dataLoader;
    game::LastGameDataLoader _savedGame;
    game::GameStatistics _statistics;
    // Receives the record, which is declared further down and not yet constructed at that point,
    // so the reference must not be used until the table's members are complete.
    TableAds _tableAds;
    game::LevelConfig _supply;
    // Declared after the supply, so the loading task is destroyed before the object it works on.
    engine::Task<> _supplyLoading;
    game::GameRecord _record;
    game::GameHistory _history;
    // One step shared by the stock and the game controller.
    game::CurrentGameStep _step;
    // Empty until BuildPiles assigns it; the later build steps and the card pool's factory read
    // their nodes from it.
    game::GameTableNodes _nodes;
    std::unique_ptr<game::SuitParticleEffectPool> _effects;
    std::unique_ptr<game::CardMover> _mover;
    std::unique_ptr<BoosterBar> _boosterBar;
    std::unique_ptr<TutorialLauncher> _tutorial;
    // A component on a table node, not owned here; null until BuildController runs.
    game::AutoSolveController* _autoSolve = nullptr;
    std::unique_ptr<game::PlayingCardPool> _cards;
    std::unique_ptr<game::GameInitializer> _initializer;
    std::unique_ptr<game::GameReports> _gameReports;
    std::unique_ptr<game::AutoSolver> _autoSolver;
    std::unique_ptr<game::WinSequence> _winSequence;
    // These four are components too, so the table never deletes them. They are set during
    // construction and are not changed afterwards.
    game::GameController* _controller = nullptr;
    game::GameInputController* _touchInput = nullptr;
    game::GameViewController* _topBar = nullptr;
    game::GameManager* _manager = nullptr;
    std::unique_ptr<GameEntry> _entry;
    std::unique_ptr<GiftManager> _gift;
};

} // namespace shell
