#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace engine
{
class Tasks;
}

namespace foundation
{
class AudioProvider;
}

namespace game
{

class AutoSolveController;
class GameController;
class IBoosterViews;
class IInputLock;
class PlayingCard;
class SuitPile;

/// The auto-solve run: once every column card is face up, the remaining cards go to the foundations one by
/// one, lowest rank first, with touches locked from the first move to the last. The run closes no step, so
/// nothing of it is saved or undone; the end of its last move starts the win sequence.
class AutoSolver
{
public:
    static constexpr float MUSIC_VOLUME_ON_AUTOSOLVING = 0.5F;
    static constexpr float MoveSpeed = 3;

    AutoSolver(engine::Tasks& tasks, GameController& gameController, AutoSolveController& button, IInputLock& inputLock,
               IBoosterViews& boosters, foundation::AudioProvider& audio);

    /// The next card and its foundation, or false when none is left.
    bool FindMoveForAutoSolve(PlayingCard*& card, SuitPile*& target) const;
    /// The button's listener; runs on its own.
    engine::Task<> StartAutoSolveAnimation();

private:
    void OnStartAutoSolving();
    engine::Task<> PlayMove(PlayingCard& card, SuitPile& target);

    engine::Tasks& _tasks;
    GameController& _gameController;
    IInputLock& _inputLock;
    IBoosterViews& _boosters;
    foundation::AudioProvider& _audio;
    engine::Subscription _pressed;
};

} // namespace game
