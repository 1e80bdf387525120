#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/model/TableSnapshot.h"

#include <memory>
#include <vector>

namespace engine
{
class Localization;
class Tasks;
} // namespace engine

namespace game
{

class AutoSolveController;
class GameController;
class GameInitializer;
class GameInputController;
class IInputLock;
class PhantomCard;
class TutorialEventData;
class TutorialMode;
class TutorialStep;
class TutorialViewController;

/// The guided game on the table, as the game controller's collaborator: it lays the fixed position, runs the
/// script over it with the explanation of each stage, and switches card input off for the auto-solve at the
/// end.
class TutorialGame
{
public:
    struct Links
    {
        engine::Tasks& tasks;
        GameController& gameController;
        GameInitializer& initializer;
        TutorialViewController& view;
        PhantomCard& phantom;
        IInputLock& inputLock;
        const engine::Localization& texts;
        AutoSolveController& autoSolve;
        GameInputController& touchInput;
    };

    explicit TutorialGame(Links links);
    ~TutorialGame();
    TutorialGame(const TutorialGame&) = delete;
    TutorialGame& operator=(const TutorialGame&) = delete;

    /// The position the tutorial is played on, bottom card first in each pile.
    [[nodiscard]] static TableSnapshot FixedPosition();

    /// Before the game view shows: nothing of the tutorial or of the ordinary game on the screen.
    void UpdateTutorialView();
    /// Saves the game on the table, before a tutorial takes its place.
    void SaveRunningGame();
    /// Lays the fixed position out, starts play and the script.
    void StartTutorialGame(std::shared_ptr<TutorialEventData> eventData);
    /// The script on the laid-out table; its first demonstration follows half a second later.
    void StartTutorial(std::shared_ptr<TutorialEventData> eventData);
    [[nodiscard]] TutorialMode* Mode() const { return _tutorialMode.get(); }

private:
    engine::Task<> FirstDemonstration();
    void TutorialModeOnStageChange();
    void TutorialModeOnNewStep(TutorialStep& step);

    Links _links;
    std::unique_ptr<TutorialMode> _tutorialMode;
    std::shared_ptr<TutorialEventData> _tutorialEventData;
    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _autoSolveStart;
    engine::Subscription _tableCleared;
};

} // namespace game
