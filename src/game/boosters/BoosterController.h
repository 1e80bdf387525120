#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/boosters/BoosterType.h"

namespace foundation
{
class FoundationSoundManager;
}

namespace game
{

class BoosterDisplay;
class GameController;
class GameHistory;
class GameReports;
class IRemoteNumbers;
struct GameStep;

/// The actions behind the two boosters: the undo of the newest step, and the hint, shown on the table or,
/// when no move helps, answered by the no-more-moves window.
class BoosterController
{
public:
    struct Links
    {
        GameController& gameController;
        BoosterDisplay& display;
        GameHistory& history;
        GameReports& reports;
        IRemoteNumbers& remote;
        foundation::FoundationSoundManager& foundationSound;
    };

    explicit BoosterController(Links links) : _links(links) {}

    /// Raised with the newest step of the history when the undo takes it back; the game controller reverses
    /// it on the table before the history forgets it.
    engine::Event<const GameStep&> OnStepReturn;

    /// Sizes the undo list by the remote setting (0: unlimited).
    void Initialize();
    [[nodiscard]] bool CanUseBooster(BoosterType type) const;
    /// Whether the booster acted, and so counts as used.
    engine::Task<bool> TryUseBooster(BoosterType type);

private:
    engine::Task<bool> UseHint();
    bool UseUndo();

    Links _links;
};

} // namespace game
