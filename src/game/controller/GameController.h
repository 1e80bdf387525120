#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/controller/ScorePlacement.h"
#include "game/controller/TablePiles.h"
#include "game/model/TableSnapshot.h"
#include "game/search/PileRef.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine
{
class Tasks;
class Tweens;
} // namespace engine

namespace foundation
{
class AudioProvider;
class FoundationSoundManager;
class IAdsShowing;
class IOpenScreens;
class VibrationController;
} // namespace foundation

namespace game
{

class AutoSolveController;
class CardMover;
class CurrentGameStep;
class GameHistory;
class GameInfo;
class GameStatistics;
class IBoosterViews;
class ICardContainer;
class IGameStartReport;
class IInputLock;
class IRecycleInterstitial;
class IRunningGame;
class ISavedGameStore;
class ITutorialMode;
class PlayingCard;
struct GameStep;

/// Everything the controller works with besides the piles.
struct GameControllerLinks
{
    engine::Tasks& tasks;
    engine::Tweens& tweens;
    IRunningGame& games;
    ISavedGameStore& savedGame;
    GameStatistics& statistics;
    IGameStartReport& reports;
    IRecycleInterstitial& recycleInterstitial;
    IBoosterViews& boosters;
    GameHistory& history;
    IInputLock& inputLock;
    const foundation::IOpenScreens& screens;
    const foundation::IAdsShowing& ads;
    foundation::AudioProvider& audio;
    foundation::VibrationController& vibration;
    foundation::FoundationSoundManager& foundationSound;
    CardMover& mover;
    CurrentGameStep& step;
    AutoSolveController& autoSolve;
};

/// The hint on the live table: the cards to move, from and to which pile. Turning the stock is no cards,
/// from the waste to the stock.
struct FoundMove
{
    bool found = false;
    std::vector<PlayingCard*> cards;
    ICardContainer* from = nullptr;
    ICardContainer* to = nullptr;
};

/// The table's front door: it lays a deal or a saved position into the piles, starts play, performs and
/// scores every tap and drag, closes each as an undoable step that saves the game, runs the play clock and,
/// at the end of every move animation, checks for a win.
class GameController final : public engine::Component
{
public:
    /// How a dragged run is lifted towards the player: the card held a little more than those it carries.
    static constexpr double CARD_ZOOM_DURATION = 0.2;
    static constexpr float FIRST_CARD_SCALE_ON_MOVE = 1.35F;
    static constexpr float CARD_SCALE_ON_MOVE = 1.07F;

    GameController(engine::Node& node, TablePiles piles, GameControllerLinks links);

    /// Raised with the touch input's new state: on when play starts, off when the table is cleared.
    engine::Event<bool> OnInputSwitched;
    /// Raised with the record after each of its changes, outside the tutorial: the top bar follows it.
    engine::Event<GameInfo&> OnGameInfoChangedEvent;
    /// Raised when the last card has reached the foundations: the win sequence starts.
    engine::Event<> OnGameWon;

    // Dealing.
    /// Deals a shuffled or read deck: column k takes the next k + 1 cards, the rest form the stock.
    void InitializeDeck(std::vector<PlayingCard*> playingCards);
    /// Lays a saved position out; its face-up column cards turn visibly.
    void InitializeDeck(std::vector<PlayingCard*> deckOfCards,
                        const std::array<std::vector<PlayingCard*>, TablePiles::ColumnCount>& cardStacks,
                        std::vector<PlayingCard*> poolPile,
                        const std::array<std::vector<PlayingCard*>, TablePiles::FoundationCount>& suitPiles);

    // Touch input.
    /// A tap: foundations are tried first, then the columns, each left to right.
    void OnCardClick(PlayingCard& card, std::span<PlayingCard* const> moveCards);
    /// A drop on a pile, or on none.
    void OnCardDragged(PlayingCard& card, std::span<PlayingCard* const> draggingCards, ICardContainer* container);
    void OnCardsDragStart(std::span<PlayingCard* const> draggingCards);
    void OnCardsDragEnd(std::span<PlayingCard* const> draggingCards);
    /// Lifts a dragged run, after a short pause, or sets it down again; no flow of the game uses it yet.
    void ZoomDraggingCards(bool zoomIn, std::span<PlayingCard* const> draggingCards);
    /// Slides the cards back into their pile, faster after a tap.
    void ReturnCardsAfterMove(std::span<PlayingCard* const> cards, bool byClick);
    [[nodiscard]] bool CheckCardAvailableForClick(PlayingCard& card) const;

    // Steps.
    /// Closes the current step: counts it, saves, records it for undo when it moved cards.
    void OnStep();
    /// Reverses a step; the undo itself counts as a step but cannot be undone.
    void UndoGameStep(const GameStep& gameStep);
    /// Reverses every step that the undo booster hands back through `onStepReturn`.
    void ListenForUndo(engine::Event<const GameStep&>& onStepReturn);

    /// Books a scoring event into the score and, except for the clock, into the current step.
    void UpdateScore(ScorePlacement scorePlacement);
    /// Scores a change of piles of a move (or of an auto-solve move).
    void OnChangeCardsContainer(ICardContainer& from, ICardContainer& to, std::span<PlayingCard* const> cards);

    // The game and the app.
    void SaveClassicGame();
    void OnClickBackToMenu();
    void OnResetView();
    void ClearDataAndResetViews();
    void EnableBottomCardsOnDeck();
    void DisableBottomCardsOnDeck();
    [[nodiscard]] bool IsTimerEnabled() const;
    /// The play clock, once a frame: it runs while the game is played and nothing covers the table.
    void Tick(const engine::FrameTime& time);
    /// The game manager attaches these to the running record's `OnUpdate` (outside the tutorial) and
    /// `OnUpdateTime`: the top bar follows the record, and every tenth second of play costs points.
    void OnGameInfoChanged(GameInfo& gameInfo);
    void OnGameTimeChanged(std::int32_t gameTime);

    // Hints.
    /// Searches the running game's positions and picks the hint; not found when no move is known to help.
    /// Fails with `engine::Canceled` when the game's search is disposed meanwhile.
    engine::Task<FoundMove> FindMove();
    [[nodiscard]] ICardContainer& PileOf(PileRef pile) const;

    // Auto-solve.
    /// Every column card is face up.
    [[nodiscard]] bool CheckAutoSolve() const;
    void CheckAutoSolveButton();

    // Lookups.
    void DoActionForEachPlayingCard(const std::function<void(PlayingCard&)>& action) const;
    [[nodiscard]] std::vector<PlayingCard*> GetCardsThatWillMove(PlayingCard& card, bool& clickOnDeck) const;
    /// Throws `std::runtime_error` when the card lies nowhere on the table.
    [[nodiscard]] std::vector<PlayingCard*> GetCardsThatWillMove(int suitIndex, int rank, bool& clickOnDeck) const;
    [[nodiscard]] TableSnapshot Snapshot() const;
    [[nodiscard]] const TablePiles& Piles() const { return _piles; }
    [[nodiscard]] std::shared_ptr<GameInfo> CurrentGame() const;
    [[nodiscard]] CardMover& Mover() const { return _links.mover; }

    /// The tutorial, while one runs; it rules placements on the columns, the foundations and the stock.
    void SetTutorialMode(ITutorialMode* tutorialMode);
    [[nodiscard]] ITutorialMode* TutorialMode() const { return _tutorialMode; }

protected:
    void Start() override;
    void Update(const engine::FrameTime& time) override;
    void OnFocus(bool focused) override;

private:
    void OnStartPlaying();
    void CloseStep(bool forward);
    void OnCardMove(ICardContainer& from, std::span<PlayingCard* const> moveCards, ICardContainer& to);
    void Refuse(std::span<PlayingCard* const> cards, bool byClick);
    void OnStackOpenCard(PlayingCard& card);
    void OnDeckResetCards();
    void OnEndAnimationStep();
    [[nodiscard]] ICardContainer* FindTarget(std::span<PlayingCard* const> moveCards) const;
    [[nodiscard]] bool AllFoundationsFull() const;
    /// Throws `std::runtime_error` when the pile does not hold the card.
    static PlayingCard* CardIn(ICardContainer& pile, Card card);

    TablePiles _piles;
    GameControllerLinks _links;
    ITutorialMode* _tutorialMode = nullptr;
    bool _applicationFocused = true;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace game
