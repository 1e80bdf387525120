#pragma once

#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterDisplay.h"
#include "game/boosters/PhantomCard.h"

#include <memory>

namespace engine
{
class Engine;
class Node;
} // namespace engine

namespace foundation
{
class FoundationSoundManager;
class INoAdsView;
class IRewardedAds;
class ThemeBuilders;
} // namespace foundation

namespace game
{
class BoosterManager;
class BoosterView;
class BoosterViewController;
class GameController;
class GameHistory;
class GameInputController;
class GameReports;
class IInputLock;
class IRemoteNumbers;
class IRunningGame;
} // namespace game

namespace shell
{

/// The boosters on the table: the hint's demonstration, which the controller needs from the start, then the
/// booster actions and the bottom bar's undo and hint buttons, which need the controller. The bar keeps its
/// middle free for the customization button.
class BoosterBar
{
public:
    struct Needs
    {
        engine::Engine& engine;
        foundation::ThemeBuilders& theme;
        game::IInputLock& input;
        foundation::IRewardedAds& rewardedAds;
        foundation::INoAdsView& noAdsView;
        game::IRunningGame& games;
        game::IRemoteNumbers& remote;
        game::BoosterManager& manager;
        game::GameHistory& history;
        foundation::FoundationSoundManager& foundationSound;
    };

    /// The table the bar serves, once it stands.
    struct Table
    {
        game::GameController& controller;
        game::GameReports& reports;
        game::GameInputController& touchInput;
    };

    BoosterBar(Needs needs, engine::Node& frontContainer, game::PhantomCard::CopyCard copyCard);
    ~BoosterBar();
    BoosterBar(const BoosterBar&) = delete;
    BoosterBar& operator=(const BoosterBar&) = delete;

    [[nodiscard]] game::BoosterDisplay& Display() { return _display; }
    /// The demonstration of a move, which the tutorial shows its moves with too.
    [[nodiscard]] game::PhantomCard& Phantom() { return _phantom; }
    /// Builds the actions and the bar into `buttons`, the view's layer above the table; the table's
    /// controller takes back the steps that the undo hands it.
    void Build(engine::Node& buttons, Table table);

private:
    game::BoosterView& Button(engine::Node& bar, game::BoosterType type, float x);

    Needs _needs;
    game::PhantomCard _phantom;
    game::BoosterDisplay _display;
    std::unique_ptr<game::BoosterController> _controller;
    game::BoosterViewController* _views = nullptr;
};

} // namespace shell
