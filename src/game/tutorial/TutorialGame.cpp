/*
 * Sets up a fixed, nearly finished deal and runs the tutorial script on it. The position is
 * spawned pile by pile and handed to the game controller, then a new `TutorialMode` is made over
 * the controller's piles and connected to the view. From there the mode's events drive the texts,
 * the highlights and the touch input. The first demonstration runs as a separate task after a
 * short delay.
 */
#include "game/tutorial/TutorialGame.h"

#include "engine/async/Tasks.h"
#include "engine/resources/Localization.h"
#include "game/controller/AutoSolveController.h"
#include "game/controller/GameController.h"
#include "game/controller/GameInitializer.h"
#include "game/controller/GameInputController.h"
#include "game/controller/IInputLock.h"
#include "game/model/ICardContainer.h"
#include "game/tutorial/TutorialEventData.h"
#include "game/tutorial/TutorialMode.h"
#include "game/tutorial/TutorialViewController.h"

#include <fmt/format.h>

namespace game
{
namespace
{

std::vector<TableCard> FullFoundation(Suit suit)
{
    std::vector<TableCard> pile;
    for (std::uint8_t rank = 1; rank <= 13; ++rank)
        pile.push_back({Card(rank, suit), true});
    return pile;
}

/// A column of face-down cards under one face-up card.
std::vector<TableCard> Column(std::initializer_list<Card> down, Card up)
{
    // The vector runs from bottom to top, so the face-up card goes in last.
    std::vector<TableCard> pile;
    for (const auto& card : down)
        pile.push_back({card, false});
    pile.push_back({up, true});
    return pile;
}

constexpr Card H(std::uint8_t rank)
{
    return {rank, Suit::Hearts};
}

constexpr Card C(std::uint8_t rank)
{
    return {rank, Suit::Clubs};
}

} // namespace

TutorialGame::TutorialGame(Links links) : _links(links)
{
    // When the controller switches input off, the tutorial view is put away; switching it on
    // changes nothing here.
    _tableCleared = _links.gameController.OnInputSwitched.Subscribe([this](bool on) {
        if (!on)
            _links.view.SetTutorialActive(false);
    });
}

TutorialGame::~TutorialGame() = default;

TableSnapshot TutorialGame::FixedPosition()
{
    // Each card must appear exactly once when this is edited: 26 in the two full foundations, 1 +
    // 2 + 3 + 4 + 5 + 6 = 21 in the columns and 5 in the stock make 52. Column 0 and foundations 0
    // and 1 start empty, leaving hearts and clubs to be played.
    TableSnapshot table;
    table.foundations[2] = FullFoundation(Suit::Spades);
    table.foundations[3] = FullFoundation(Suit::Diamonds);
    table.columns[1] = Column({}, H(1));
    table.columns[2] = Column({H(9)}, C(3));
    table.columns[3] = Column({C(10), C(8)}, H(2));
    table.columns[4] = Column({C(5), H(11), H(7)}, C(2));
    table.columns[5] = Column({C(4), H(10), C(12), C(6)}, H(3));
    table.columns[6] = Column({H(4), C(9), H(12), H(13), H(5)}, C(1));
    table.stock = {{H(8), false}, {H(6), false}, {C(7), false}, {C(11), false}, {C(13), false}};
    return table;
}

void TutorialGame::UpdateTutorialView()
{
    _links.view.ResetAll();
}

void TutorialGame::SaveRunningGame()
{
    _links.gameController.SaveClassicGame();
}

void TutorialGame::StartTutorialGame(std::shared_ptr<TutorialEventData> eventData)
{
    const auto table = FixedPosition();
    auto& initializer = _links.initializer;
    std::array<std::vector<PlayingCard*>, TablePiles::ColumnCount> columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = initializer.SpawnDeckOfCards(table.columns[i]);
    std::array<std::vector<PlayingCard*>, TablePiles::FoundationCount> foundations;
    for (std::size_t i = 0; i < foundations.size(); ++i)
        foundations[i] = initializer.SpawnDeckOfCards(table.foundations[i]);
    // The deck must be in place before the tutorial starts, because the script is built over the
    // controller's piles.
    _links.gameController.InitializeDeck(initializer.SpawnDeckOfCards(table.stock), columns, {}, foundations);
    StartTutorial(std::move(eventData));
}

void TutorialGame::StartTutorial(std::shared_ptr<TutorialEventData> eventData)
{
    auto& controller = _links.gameController;
    // The controller holds a plain pointer to the mode, so it is cleared before the next line
    // destroys the old one.
    controller.SetTutorialMode(nullptr);
    _tutorialMode = std::make_unique<TutorialMode>(controller.Piles(), _links.phantom);
    controller.SetTutorialMode(_tutorialMode.get());
    // The mode is given its share of the event data before the local pointer is moved from.
    _tutorialMode->SetSource(eventData);
    _tutorialEventData = std::move(eventData);
    _links.view.SetTutorialActive(true);
    _subscriptions.clear();
    _subscriptions.push_back(_tutorialMode->OnStageChange.Subscribe([this] { TutorialModeOnStageChange(); }));
    _subscriptions.push_back(
        _tutorialMode->OnNewStep.Subscribe([this](TutorialStep& step) { TutorialModeOnNewStep(step); }));
    _autoSolveStart = _links.autoSolve.Subscribe([this] { _links.view.FinishGuidance(); });
    // The subscriptions were made just now, so the opening stage is shown by a direct call;
    // otherwise its text would wait for the next change.
    TutorialModeOnStageChange();
    _links.tasks.Forget(FirstDemonstration());
}

/// Touches wait while the table settles; the script may be gone by then, when the table was cleared.
engine::Task<> TutorialGame::FirstDemonstration()
{
    {
        // The inner block ends the lock before the demonstration begins.
        const InputLockGuard lock(_links.inputLock);
        co_await _links.tasks.Delay(0.5);
    }
    // Both tests are needed after the wait: the mode may no longer exist, or it may exist while
    // the controller has been given another one or none.
    if (_tutorialMode && _links.gameController.TutorialMode() == _tutorialMode.get())
        _tutorialMode->StartPhantomAnimation();
}

void TutorialGame::TutorialModeOnStageChange()
{
    const int stage = _tutorialMode->Stage();
    // The stage number is part of the text key, so stage 2 reads
    // `ui.tutorial_screen.steps_description_2`, and a new stage needs a text of its own.
    _links.view.SetDescription(_links.texts.Get(fmt::format("ui.tutorial_screen.steps_description_{}", stage)));
    if (stage == TutorialMode::BLOCK_CARDS_INTERACTIONS_STEP)
        _links.touchInput.SetEnabled(false);
}

void TutorialGame::TutorialModeOnNewStep(TutorialStep&)
{
    // Clears every pile, whatever the new step is, so no highlight of the previous step stays on.
    _links.gameController.Piles().ForEachPile([](ICardContainer& pile) { pile.SetActiveHighlight(false); });
}

} // namespace game
