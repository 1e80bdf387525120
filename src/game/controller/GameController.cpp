/*
 * Turns input into changes of the piles and keeps score, save, undo and sounds in step with them.
 * Both deals fill the piles and end in OnStartPlaying; a tap or a drop then leads through
 * OnCardMove, which changes the pile lists at once, starts the animation and closes the step.
 * Points, the opened card and the moved cards gather in the shared current step until CloseStep
 * takes it and hands it to the history. The end of an animation comes back as an event and leads
 * to the win check. The running game is asked for at each use and may be null.
 */
#include "game/controller/GameController.h"

#include "engine/async/Tasks.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/FoundationSoundManager.h"
#include "foundation/audio/IAdsShowing.h"
#include "foundation/audio/IOpenScreens.h"
#include "foundation/audio/VibrationController.h"
#include "game/controller/AutoSolveController.h"
#include "game/controller/CardMover.h"
#include "game/controller/CurrentGameStep.h"
#include "game/controller/GameHistory.h"
#include "game/controller/IBoosterViews.h"
#include "game/controller/IGameReports.h"
#include "game/controller/IInputLock.h"
#include "game/controller/IRecycleInterstitial.h"
#include "game/controller/IRunningGame.h"
#include "game/controller/ISavedGameStore.h"
#include "game/controller/ITutorialMode.h"
#include "game/model/CardContainerExtensions.h"
#include "game/model/CardStack.h"
#include "game/model/DeckHelper.h"
#include "game/model/DeckOfCards.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitPile.h"
#include "game/search/HintFinder.h"
#include "game/search/Searcher.h"
#include "game/statistics/GameStatistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game
{
namespace
{

using Cards = std::span<PlayingCard* const>;

constexpr double CardZoomDelay = 0.1;

// Lists the cards in the pile's own order with their facing, so the result no longer follows later
// changes to the pile.
std::vector<TableCard> SnapshotOf(ICardContainer& pile)
{
    std::vector<TableCard> cards;
    for (const auto* card : pile.PlayingCards())
        cards.push_back({card->GetCard(), card->VisibleFace()});
    return cards;
}

} // namespace

GameController::GameController(engine::Node& node, TablePiles piles, GameControllerLinks links)
    : Component(node), _piles(piles), _links(links)
{
}

// Wires the piles and the mover to the handlers below. The callbacks capture this, so their
// subscriptions are held in a member and not dropped on return.
void GameController::Start()
{
    for (auto* stack : _piles.cardStacks)
        _subscriptions.push_back(
            stack->OnSetVisibleCard.Subscribe([this](PlayingCard& card) { OnStackOpenCard(card); }));
    _subscriptions.push_back(_piles.deckOfCards.OnStep.Subscribe([this] { OnStep(); }));
    _subscriptions.push_back(_piles.deckOfCards.OnDeckResetCards.Subscribe([this] { OnDeckResetCards(); }));
    _subscriptions.push_back(_links.mover.OnMoveEnded.Subscribe([this] { OnEndAnimationStep(); }));
}

std::shared_ptr<GameInfo> GameController::CurrentGame() const
{
    return _links.games.CurrentGame();
}

void GameController::InitializeDeck(std::vector<PlayingCard*> playingCards)
{
    auto next = playingCards.begin();
    for (std::size_t k = 0; k < _piles.cardStacks.size(); ++k)
    {
        // Column 3 comes after the 1 + 2 + 3 = 6 cards of the columns before it, so it takes the
        // four at indices 6 to 9.
        const auto count = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(k) + 1, playingCards.end() - next);
        CardContainerExtensions::AddCardsAndInitialize(*_piles.cardStacks[k],
                                                       Cards(&*next, static_cast<std::size_t>(count)));
        next += count;
    }
    const std::vector<PlayingCard*> stock(next, playingCards.end());
    CardContainerExtensions::AddCardsAndInitialize(_piles.deckOfCards, stock);
    OnStartPlaying();
}

void GameController::InitializeDeck(std::vector<PlayingCard*> deckOfCards,
                                    const std::array<std::vector<PlayingCard*>, TablePiles::ColumnCount>& cardStacks,
                                    std::vector<PlayingCard*> poolPile,
                                    const std::array<std::vector<PlayingCard*>, TablePiles::FoundationCount>& suitPiles)
{
    CardContainerExtensions::AddCardsAndInitialize(_piles.deckOfCards, deckOfCards);
    for (std::size_t i = 0; i < cardStacks.size(); ++i)
    {
        CardContainerExtensions::AddCardsAndInitialize(*_piles.cardStacks[i], cardStacks[i]);
        for (auto* card : cardStacks[i])
            if (card->VisibleFace())
            {
                // Put face down without notice first, so that the turn to face up starts from the
                // hidden side.
                card->SetVisibleFaceSilent(false);
                card->UpdateView();
                card->SetVisibleFace(true);
            }
    }
    CardContainerExtensions::AddCardsAndInitialize(_piles.poolPile, poolPile);
    for (std::size_t i = 0; i < suitPiles.size(); ++i)
        CardContainerExtensions::AddCardsAndInitialize(*_piles.suitPiles[i], suitPiles[i]);
    OnStartPlaying();
}

// Must run after the piles are filled, because the auto-solve offer, the stock's icons and the win
// check read them. Without a running game nothing is started and the input is not switched on.
void GameController::OnStartPlaying()
{
    const auto game = CurrentGame();
    if (!game)
        return;
    game->playing = true;
    // Each deal gets a searcher of its own; FindMove and CloseStep use the one held by the running
    // game.
    game->searcher = std::make_shared<Searcher>(_links.tasks);
    _links.audio.PlayCommon(foundation::Sounds::DealCards);
    _links.statistics.IncrementDealsStartedCounter(*game);
    if (game->gameSource == GameSource::daily)
        _links.savedGame.DeleteGame();
    _links.reports.ReportGameStart(*game);
    CheckAutoSolveButton();
    _links.recycleInterstitial.ResetCounter();
    OnInputSwitched.Raise(true);
    _piles.deckOfCards.UpdateIcons();
    _links.foundationSound.Initialize();
    _links.recycleInterstitial.SetInterstitialPosition(*game);
    // A continued game may hold a finished table: its last move was saved before its win was booked.
    if (AllFoundationsFull())
        OnGameWon.Raise();
}

// A card that cannot move is ignored without any effect, while a movable one that no pile accepts
// is refused with shake, sound and a counted misclick.
void GameController::OnCardClick(PlayingCard& card, Cards moveCards)
{
    if (!card.CanMove())
        return;
    if (auto* target = FindTarget(moveCards); target && card.ActiveContainer())
        OnCardMove(*card.ActiveContainer(), moveCards, *target);
    else
        Refuse(moveCards, true);
}

ICardContainer* GameController::FindTarget(Cards moveCards) const
{
    for (auto* suitPile : _piles.suitPiles)
        if (suitPile->CanAddCards(moveCards))
            return suitPile;
    for (auto* stack : _piles.cardStacks)
        if (stack->CanAddCards(moveCards))
            return stack;
    return nullptr;
}

void GameController::OnCardDragged(PlayingCard& card, Cards draggingCards, ICardContainer* container)
{
    auto* from = card.ActiveContainer();
    // A drop back on the card's own pile is refused just like a drop on none, so it too counts as
    // a misclick.
    if (container && from && container != from && container->CanAddCards(draggingCards))
        OnCardMove(*from, draggingCards, *container);
    else
        Refuse(draggingCards, false);
}

void GameController::Refuse(Cards cards, bool byClick)
{
    for (auto* card : cards)
        card->Shake();
    _links.vibration.Nope();
    _links.audio.PlayCommon(foundation::Sounds::MoveFailed);
    if (const auto game = CurrentGame())
        game->AddMisclick();
    ReturnCardsAfterMove(cards, byClick);
}

void GameController::ReturnCardsAfterMove(Cards cards, bool byClick)
{
    // Cards that belong to no pile have nowhere to slide to, so the input is not locked for them.
    if (cards.empty() || !cards.front()->ActiveContainer())
        return;
    auto& pile = *cards.front()->ActiveContainer();
    // Both callbacks share the guard, so the input is released whether the slide completes or is
    // killed on the way.
    auto guard = std::make_shared<InputLockGuard>(_links.inputLock);
    pile.MoveCardsToRightPositions(byClick ? 3.0F : 1.0F)
        .OnComplete([guard, &pile] {
            guard->Release();
            // A drag hangs the cards under the mover's front container; they go back under their
            // pile only when the slide has completed.
            CardContainerExtensions::ResetCardsParents(pile);
        })
        .OnKill([guard] { guard->Release(); });
}

void GameController::OnCardMove(ICardContainer& from, Cards moveCards, ICardContainer& to)
{
    // The span is only a view, so a copy keeps the run whole while the source pile's list is being
    // cut.
    const std::vector<PlayingCard*> cards(moveCards.begin(), moveCards.end());
    // The lists change before the animation starts, so scoring, saving and snapshots already see
    // the new table while the cards are still moving.
    CardContainerExtensions::CutCards(from, cards);
    CardContainerExtensions::AddCards(to, cards);
    auto tween = _links.mover.MoveCardsToEndPosition(to, cards, 2);
    // Only a card arriving from outside the foundations gets the suit effect, and it waits for the
    // landing. Other moves, one between two foundations included, click at once.
    if (to.Kind() == PileKind::Foundation && from.Kind() != PileKind::Foundation)
    {
        auto& suitPile = static_cast<SuitPile&>(to);
        tween.OnComplete([this, &suitPile] {
            if (auto* top = suitPile.Top())
                _links.tasks.Forget(suitPile.SpawnSuitVfx(top->GetCard().suit));
        });
    }
    else
        _links.audio.PlayCommon(foundation::Sounds::MoveClick);
    // Points and moved cards must both be in the current step before OnStep takes it; whatever is
    // booked later would belong to the next step.
    OnChangeCardsContainer(from, to, cards);
    _links.step.Get().SetMovedCards(cards, from);
    _links.vibration.Peek();
    OnStep();
}

void GameController::OnChangeCardsContainer(ICardContainer& from, ICardContainer& to, Cards cards)
{
    const bool columns = from.Kind() == PileKind::Column && to.Kind() == PileKind::Column;
    // Called after the cut, so from is the pile without the run. If it would take the cards back
    // and no card was opened, the run has merely changed one fitting place for another.
    if (columns && _links.step.Get().openedCard == nullptr && from.CanAddCards(cards))
        UpdateScore(ScorePlacement::CardStackGetCardFromPackedStack);
    else if (from.Kind() == PileKind::Foundation && to.Kind() != PileKind::Foundation)
    {
        if (const auto game = CurrentGame())
            game->AddMoveFromFoundation();
        UpdateScore(ScorePlacement::SuitPileGetCard);
    }
    else if (to.Kind() == PileKind::Foundation && from.Kind() != PileKind::Foundation)
        UpdateScore(ScorePlacement::SuitPilePutCard);
    // Separate from the chain above because the waste can score twice: a card going from it to a
    // foundation books SuitPilePutCard there and PoolPileGetCard here. A return to the stock earns
    // nothing here, but the cards left in the waste are still laid out again.
    if (from.Kind() == PileKind::Waste)
    {
        if (to.Kind() != PileKind::Stock)
            UpdateScore(ScorePlacement::PoolPileGetCard);
        from.MoveCardsToRightPositions(1);
    }
}

void GameController::UpdateScore(ScorePlacement scorePlacement)
{
    const int points = ScoreTable::Points(scorePlacement);
    // These points are what an undo takes back. The clock's points stay out, so a penalty that
    // falls within a step is not returned with it.
    if (scorePlacement != ScorePlacement::EachTime)
        _links.step.Get().addPoints += points;
    if (const auto game = CurrentGame())
        game->AddScore(points);
}

void GameController::OnStackOpenCard(PlayingCard& card)
{
    const auto game = CurrentGame();
    // Turns reported before OnStartPlaying sets the flag belong to the layout and must neither
    // score nor enter a step.
    if (!game || !game->playing)
        return;
    UpdateScore(ScorePlacement::CardStackOpenCard);
    // Remembered for two readers: the undo, which turns the card down again, and the scoring of
    // column moves, which asks whether the move opened a card.
    _links.step.Get().openedCard = &card;
}

void GameController::OnDeckResetCards()
{
    if (const auto game = CurrentGame())
        game->AddDeckShuffle();
    UpdateScore(ScorePlacement::DeckOfCardsReturnCards);
}

void GameController::OnStep()
{
    CloseStep(true);
}

// An undo closes a step too, but the tutorial's script does not move on while the table goes back.
void GameController::CloseStep(bool forward)
{
    _links.boosters.StopPhantomAnimation();
    const auto game = CurrentGame();
    if (game)
        game->AddStep(1);
    // Saved after the step is counted, so the written record includes it. The piles already show
    // the result, for a move as for an undo.
    SaveClassicGame();
    DoActionForEachPlayingCard([](PlayingCard& card) { card.StopHighlight(); });
    if (_tutorialMode && forward)
        _tutorialMode->StepDone();
    // The current step is taken even if it moved no cards. UndoGameStep never sets moved cards, so
    // the step it closes does not enter the history.
    auto step = _links.step.Take();
    if (step.hasMovedCards)
        _links.history.AddStep(std::move(step));
    // Comes after the history has grown, so that the booster views are refreshed with the new step
    // already in it.
    _links.boosters.UpdateAllViews();
    _piles.deckOfCards.UpdateIcons();
    // Undo passes here too, so the searcher is told the foundations after a card has left them as
    // well.
    if (game && game->searcher)
        game->searcher->UpdateMaxSuits(Snapshot().foundations);
}

// Puts back the face, then the score, then the cards, and closes the reversal as a step of its
// own.
void GameController::UndoGameStep(const GameStep& gameStep)
{
    if (gameStep.openedCard)
        gameStep.openedCard->SetVisibleFace(false);
    // A step that earned 10 changes the score by the UndoUsed points minus 10; one that lost 10
    // gets them back. It goes straight to the game and not through UpdateScore, so the current
    // step does not collect the reversal.
    if (const auto game = CurrentGame())
        game->AddScore(ScoreTable::Points(ScorePlacement::UndoUsed) - gameStep.addPoints);
    // Face and score are restored by now. A step without moved cards or an old pile ends here, and
    // no step is closed for it.
    if (gameStep.movedCards.empty() || !gameStep.oldCardContainer)
        return;
    auto* current = gameStep.movedCards.front()->ActiveContainer();
    if (!current || current == gameStep.oldCardContainer)
        return;
    CardContainerExtensions::CutCards(*current, gameStep.movedCards);
    CardContainerExtensions::AddCards(*gameStep.oldCardContainer, gameStep.movedCards);
    // Undoing a draw takes cards off the waste, so those that remain there need laying out again.
    if (current->Kind() == PileKind::Waste)
        current->MoveCardsToRightPositions(3);
    _links.mover.MoveCardsToEndPosition(*gameStep.oldCardContainer, gameStep.movedCards, 2);
    CloseStep(false);
}

void GameController::ListenForUndo(engine::Event<const GameStep&>& onStepReturn)
{
    _subscriptions.push_back(onStepReturn.Subscribe([this](const GameStep& step) { UndoGameStep(step); }));
}

void GameController::Update(const engine::FrameTime& time)
{
    Tick(time);
}

void GameController::Tick(const engine::FrameTime& time)
{
    // The check is true only with a running game, which is why the pointer can be used here
    // without a test.
    if (IsTimerEnabled())
        CurrentGame()->AddTime(time.delta);
}

bool GameController::IsTimerEnabled() const
{
    const auto game = CurrentGame();
    return game && game->playing && !_links.screens.AnyWindowOpen() && !_links.screens.OverlayShown() &&
           _applicationFocused && !_links.ads.IsAdsShowing();
}

void GameController::OnGameTimeChanged(std::int32_t gameTime)
{
    // Relies on one call for each whole second: 10 and 20 book the points, 11 to 19 do not, and a
    // second call with 20 would book them again.
    if (gameTime % 10 == 0)
        UpdateScore(ScorePlacement::EachTime);
}

void GameController::OnGameInfoChanged(GameInfo& gameInfo)
{
    OnGameInfoChangedEvent.Raise(gameInfo);
}

void GameController::OnFocus(bool focused)
{
    _applicationFocused = focused;
    // An app in the background may be ended without further notice, so the table is saved on
    // losing focus and not on regaining it.
    if (!focused)
        SaveClassicGame();
}

// Only a table that is laid out is written: between the making of a record and its deal the piles are empty,
// and saving then would put an empty table over the player's saved game.
void GameController::SaveClassicGame()
{
    const auto game = CurrentGame();
    // The count must be a full deck. Cards being dragged are still counted, because only a
    // performed move cuts them from their pile's list.
    if (game && IsSavedSource(game->gameSource) && _piles.CardCount() == 52)
        _links.savedGame.SaveGame(Snapshot(), *game);
}

void GameController::OnClickBackToMenu()
{
    SaveClassicGame();
    if (_tutorialMode)
        _tutorialMode->Skip();
}

void GameController::OnResetView()
{
    _links.autoSolve.ResetView();
}

// Empties everything tied to the deal. History and current step point at its cards, so they must
// go together with the piles, or an undo could reach into a table that is no longer there.
void GameController::ClearDataAndResetViews()
{
    _piles.ForEachPile([](ICardContainer& pile) {
        CardContainerExtensions::ClearCardList(pile);
        pile.SetActiveHighlight(false);
    });
    OnInputSwitched.Raise(false);
    _links.boosters.Dispose();
    _links.history.Dispose();
    _links.step.Reset();
    _links.boosters.UpdateAllViews(); // the undo of the deal just cleared must not stay open for the next
    // Has to come before the tutorial is detached, since the next call clears the pointer used
    // here.
    if (_tutorialMode)
        _tutorialMode->StopDemonstration();
    SetTutorialMode(nullptr);
}

// Passes the tutorial, or null to end it, to the piles that consult it; the waste is not among
// them. The controller does not own the object, so null must be set before it is destroyed.
void GameController::SetTutorialMode(ITutorialMode* tutorialMode)
{
    _tutorialMode = tutorialMode;
    _piles.deckOfCards.SetTutorial(tutorialMode);
    for (auto* stack : _piles.cardStacks)
        stack->SetTutorial(tutorialMode);
    for (auto* suitPile : _piles.suitPiles)
        suitPile->SetTutorial(tutorialMode);
}

// Counterpart of DisableBottomCardsOnDeck: every card of the stock becomes active again.
void GameController::EnableBottomCardsOnDeck()
{
    for (auto* card : _piles.deckOfCards.PlayingCards())
        card->GetNode().SetActive(true);
}

// Only the bottom card of the stock stays while the game view fades out: the rest lie under it anyway.
void GameController::DisableBottomCardsOnDeck()
{
    const auto& cards = _piles.deckOfCards.PlayingCards();
    for (std::size_t i = 1; i < cards.size(); ++i)
        cards[i]->GetNode().SetActive(false);
}

void GameController::OnCardsDragStart(Cards draggingCards)
{
    if (draggingCards.empty())
        return;
    // The first card hangs in front of the table and the others hang from it, so moving the first
    // moves the whole run. Only parents change here: the pile lists stay as they are, and
    // OnCardDragged can still ask the card for its source.
    draggingCards.front()->ChangeParent(_links.mover.FrontContainer());
    for (auto* card : draggingCards.subspan(1))
        card->ChangeParent(draggingCards.front()->GetNode());
    for (auto* card : draggingCards)
        card->SetDropShadow(true); // lifted off its pile, a card casts its own
    if (_tutorialMode)
        _tutorialMode->StopDemonstration();
    _links.boosters.StopPhantomAnimation();
}

void GameController::OnCardsDragEnd(Cards draggingCards)
{
    if (_tutorialMode)
        _tutorialMode->RestartDemonstration();
}

void GameController::ZoomDraggingCards(bool zoomIn, Cards draggingCards)
{
    for (std::size_t i = 0; i < draggingCards.size(); ++i)
    {
        auto& card = *draggingCards[i];
        // Running tweens are ended first so that they do not compete with the new scale.
        card.KillTweens();
        // A run of three is lifted to 1.35, 1.07 and 1.07; setting it down brings each back to 1
        // without delay.
        const float scale = !zoomIn ? 1.0F : i == 0 ? FIRST_CARD_SCALE_ON_MOVE : CARD_SCALE_ON_MOVE;
        engine::Scale(_links.tweens, card.CardTransform(), scale, CARD_ZOOM_DURATION)
            .SetDelay(zoomIn ? CardZoomDelay : 0);
    }
}

bool GameController::CheckCardAvailableForClick(PlayingCard& card) const
{
    return _tutorialMode ? _tutorialMode->AvailableCardMove(card) : true;
}

// The win is judged when cards have landed, not when the lists change, so the last card is seen
// arriving. While the game is not being played, a late animation neither wins nor offers
// auto-solve.
void GameController::OnEndAnimationStep()
{
    const auto game = CurrentGame();
    if (!game || !game->playing)
        return;
    if (AllFoundationsFull())
    {
        _links.autoSolve.Deactivate();
        OnGameWon.Raise();
    }
    else
        CheckAutoSolveButton();
}

bool GameController::AllFoundationsFull() const
{
    // A full foundation holds the 13 cards of one suit, so 12 are not yet enough.
    return std::ranges::all_of(_piles.suitPiles, [](SuitPile* pile) { return pile->PlayingCards().size() > 12; });
}

bool GameController::CheckAutoSolve() const
{
    // An empty column passes, as there is nothing face down in it. Stock and waste are not looked
    // at.
    return std::ranges::all_of(_piles.cardStacks, [](CardStack* stack) {
        return std::ranges::all_of(stack->PlayingCards(), [](PlayingCard* card) { return card->VisibleFace(); });
    });
}

void GameController::CheckAutoSolveButton()
{
    auto& button = _links.autoSolve;
    // While auto-solve is running the button is only taken away, never offered again.
    if (button.Autosolving())
    {
        if (button.Activated())
            button.Deactivate();
        return;
    }
    const bool offer = CheckAutoSolve();
    // Acts only on a change. If an undo has turned a column card down, the offer is false while
    // the button is still active, so the button is withdrawn.
    if (offer != button.Activated())
        offer ? button.Activate() : button.Deactivate();
}

void GameController::DoActionForEachPlayingCard(const std::function<void(PlayingCard&)>& action) const
{
    _piles.ForEachCard(action);
}

std::vector<PlayingCard*> GameController::GetCardsThatWillMove(PlayingCard& card, bool& clickOnDeck) const
{
    std::vector<PlayingCard*> cards{&card};
    auto* pile = card.ActiveContainer();
    // A stock card is reported through the flag but still returned, unlike in the overload below,
    // which returns no cards then.
    clickOnDeck = pile && pile->Kind() == PileKind::Stock;
    if (pile && pile->Kind() == PileKind::Column)
    {
        cards.clear();
        // In a column the pressed card brings along the cards that move with it; from other piles
        // it goes alone.
        card.GetMoveCards(cards);
    }
    return cards;
}

std::vector<PlayingCard*> GameController::GetCardsThatWillMove(int suitIndex, int rank, bool& clickOnDeck) const
{
    const Card wanted(static_cast<std::uint8_t>(rank), DeckHelper::SuitValue(suitIndex));
    clickOnDeck = false;
    const auto is = [&](const PlayingCard* card) {
        return card->GetCard().rank == rank && card->GetCard().suit == wanted.suit;
    };
    // Takes the card and everything after it in the column, without asking whether it is face up
    // or the run may move.
    for (auto* stack : _piles.cardStacks)
        if (const auto found = std::ranges::find_if(stack->PlayingCards(), is); found != stack->PlayingCards().end())
            return {found, stack->PlayingCards().end()};
    auto& waste = _piles.poolPile.PlayingCards();
    if (const auto found = std::ranges::find_if(waste, is); found != waste.end())
    {
        // Only the last card of the waste can be played. With 5, 9, K in it, asking for the K
        // returns that card, while asking for the 9 returns none and points to the stock instead.
        clickOnDeck = *found != waste.back();
        return clickOnDeck ? std::vector<PlayingCard*>{} : std::vector<PlayingCard*>{*found};
    }
    if (std::ranges::any_of(_piles.deckOfCards.PlayingCards(), is))
    {
        clickOnDeck = true;
        return {};
    }
    // Only the top card is compared, so a card covered in its foundation ends in the exception
    // below.
    for (auto* suitPile : _piles.suitPiles)
        if (suitPile->Top() && is(suitPile->Top()))
            return {suitPile->Top()};
    throw std::runtime_error(fmt::format("Not found card by card info {}-{}.\nCard in byte = {}.", NameOf(wanted.suit),
                                         rank, DeckHelper::CardToByte(suitIndex, rank)));
}

engine::Task<FoundMove> GameController::FindMove()
{
    const auto game = CurrentGame();
    if (!game || !game->searcher)
        co_return FoundMove{};
    // The search gets a snapshot and not the live piles, so it keeps its position while the table
    // plays on.
    const auto hint = co_await HintFinder::FindMove(game->searcher, Snapshot());
    if (!hint.found)
        co_return FoundMove{};
    FoundMove move{true, {}, &PileOf(hint.from), &PileOf(hint.to)};
    // The hint names cards by value, and here they become the live ones. If a card has left its
    // pile during the wait, CardIn throws; a hint to turn the stock has no cards and skips the
    // loop.
    for (const auto& card : hint.cards)
        move.cards.push_back(CardIn(*move.from, card));
    co_return move;
}

ICardContainer& GameController::PileOf(PileRef pile) const
{
    switch (pile.kind)
    {
    case PileKind::Stock: return _piles.deckOfCards;
    case PileKind::Waste: return _piles.poolPile;
    // The index counts only for foundations and columns, and one out of range throws
    // std::out_of_range.
    case PileKind::Foundation: return *_piles.suitPiles.at(static_cast<std::size_t>(pile.index));
    case PileKind::Column:
    case PileKind::None: break;
    }
    return *_piles.cardStacks.at(static_cast<std::size_t>(pile.index));
}

PlayingCard* GameController::CardIn(ICardContainer& pile, Card card)
{
    const auto& cards = pile.PlayingCards();
    const auto found = std::ranges::find_if(cards, [card](const PlayingCard* each) { return each->GetCard() == card; });
    if (found == cards.end())
        throw std::runtime_error(fmt::format("The hint's card {} is not in its pile.", card.GetShortSpriteName()));
    return *found;
}

// Both the save and the hint search use this. It reads the pile lists and not positions on screen,
// so it is right in the middle of an animation too.
TableSnapshot GameController::Snapshot() const
{
    TableSnapshot table;
    for (std::size_t i = 0; i < table.foundations.size(); ++i)
        table.foundations[i] = SnapshotOf(*_piles.suitPiles[i]);
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        table.columns[i] = SnapshotOf(*_piles.cardStacks[i]);
    table.waste = SnapshotOf(_piles.poolPile);
    table.stock = SnapshotOf(_piles.deckOfCards);
    return table;
}

} // namespace game
