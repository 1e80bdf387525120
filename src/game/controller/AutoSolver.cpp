/*
 * Plays the rest of the deal by itself after the button is pressed. Each round picks the lowest
 * remaining card and its foundation, moves the card in the model, animates it and waits for the
 * animation. The next search therefore works on piles that are already up to date. The run ends
 * when no move is found or the current game is gone.
 */
#include "game/controller/AutoSolver.h"

#include "engine/async/Tasks.h"
#include "foundation/audio/AudioProvider.h"
#include "game/controller/AutoSolveController.h"
#include "game/controller/CardMover.h"
#include "game/controller/GameController.h"
#include "game/controller/IBoosterViews.h"
#include "game/controller/IInputLock.h"
#include "game/model/CardContainerExtensions.h"
#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitPile.h"

#include <algorithm>
#include <vector>

namespace game
{

AutoSolver::AutoSolver(engine::Tasks& tasks, GameController& gameController, AutoSolveController& button,
                       IInputLock& inputLock, IBoosterViews& boosters, foundation::AudioProvider& audio)
    : _tasks(tasks), _gameController(gameController), _inputLock(inputLock), _boosters(boosters), _audio(audio)
{
    _pressed = button.Subscribe([this] { _tasks.Forget(StartAutoSolveAnimation()); });
}

bool AutoSolver::FindMoveForAutoSolve(PlayingCard*& card, SuitPile*& target) const
{
    const auto& piles = _gameController.Piles();
    std::vector<PlayingCard*> candidates;
    // A column offers only its top card, but the pool and the deck offer all of theirs, whatever
    // lies above them.
    for (auto* stack : piles.cardStacks)
        if (auto* top = stack->Top())
            candidates.push_back(top);
    for (auto* pile : std::initializer_list<ICardContainer*>{&piles.poolPile, &piles.deckOfCards})
        candidates.insert(candidates.end(), pile->PlayingCards().begin(), pile->PlayingCards().end());
    if (candidates.empty())
        return false;
    // With column tops of 5 and 9 and a 3 inside the deck, the 3 is taken. Among equal ranks the
    // first candidate wins, so columns come before the pool and the deck.
    card = *std::ranges::min_element(candidates, {}, [](PlayingCard* c) { return c->GetCard().rank; });
    const auto suit = card->GetCard().suit;
    // A foundation's suit is that of its first card; an empty one accepts any suit.
    const auto found = std::ranges::find_if(piles.suitPiles, [suit](SuitPile* pile) {
        return pile->Empty() || pile->PlayingCards().front()->GetCard().suit == suit;
    });
    target = found == piles.suitPiles.end() ? nullptr : *found;
    return target != nullptr;
}

void AutoSolver::OnStartAutoSolving()
{
    _boosters.StopPhantomAnimation();
    _gameController.DoActionForEachPlayingCard([](PlayingCard& card) { card.StopHighlight(); });
    _audio.SetMusicVolume(MUSIC_VOLUME_ON_AUTOSOLVING);
}

engine::Task<> AutoSolver::StartAutoSolveAnimation()
{
    // Held for the whole run. The mover also locks touches for each move, but this guard covers
    // the gaps between moves as well.
    InputLockGuard lock(_inputLock);
    OnStartAutoSolving();
    PlayingCard* card = nullptr;
    SuitPile* target = nullptr;
    // Both pointers are set whenever the search returns true, so they are dereferenced only after
    // a success.
    while (_gameController.CurrentGame() && FindMoveForAutoSolve(card, target))
        co_await PlayMove(*card, *target);
}

engine::Task<> AutoSolver::PlayMove(PlayingCard& card, SuitPile& target)
{
    // Taken before the card changes pile, because the change notice below still needs the source.
    auto& from = *card.ActiveContainer();
    const std::vector<PlayingCard*> cards{&card};
    CardContainerExtensions::CutCards(from, cards);
    CardContainerExtensions::AddCards(target, cards);
    // A card from the deck may still lie face down.
    card.SetVisibleFace(true);
    auto tween = _gameController.Mover().MoveCardsToEndPosition(target, cards, MoveSpeed);
    // The effect takes its suit from the foundation's top card when the move completes, and runs
    // on its own, so the next move does not wait for it.
    tween.OnComplete([this, &target] {
        if (auto* top = target.Top())
            _tasks.Forget(target.SpawnSuitVfx(top->GetCard().suit));
    });
    _gameController.Piles().deckOfCards.UpdateIcons();
    _gameController.OnChangeCardsContainer(from, target, cards);
    if (const auto game = _gameController.CurrentGame())
        game->AddStep(1);
    co_await tween;
}

} // namespace game
