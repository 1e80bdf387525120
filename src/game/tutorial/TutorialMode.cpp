/*
 * Turns the fixed position into a queue of prescribed moves and lets cards be placed only along
 * it. The constructor builds the whole queue; SetSource then supplies the event data that counts
 * the stages. AvailableCardMove and CanAddCards test a move against the front step, and StepDone
 * removes that step, runs its completion actions and presents the next one. Some steps share a
 * container chooser, which a completed King move updates for the steps after it.
 */
#include "game/tutorial/TutorialMode.h"

#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitPile.h"
#include "game/tutorial/TutorialEventData.h"

#include <cassert>
#include <stdexcept>

namespace game
{
namespace
{

constexpr Card Hearts(std::uint8_t rank)
{
    return {rank, Suit::Hearts};
}

constexpr Card Clubs(std::uint8_t rank)
{
    return {rank, Suit::Clubs};
}

} // namespace

TutorialMode::TutorialMode(TablePiles piles, PhantomCard& phantom) : _piles(piles), _phantom(phantom)
{
    BuildSteps();
}

// Searches all the piles and throws if the position lacks the card. The steps keep the returned
// address, so they follow the card itself and not the pile it lay in when they were built.
PlayingCard& TutorialMode::CardOf(const Card& card) const
{
    PlayingCard* found = nullptr;
    _piles.ForEachCard([&](PlayingCard& each) {
        if (each.GetCard() == card)
            found = &each;
    });
    if (!found)
        throw std::logic_error("the tutorial's position lacks " + card.GetShortSpriteName());
    return *found;
}

TutorialStep& TutorialMode::Step(const Card& card, ICardContainer& to)
{
    return _tutorialSteps.emplace_back().AddCard(CardOf(card)).AddContainer(to);
}

TutorialStep& TutorialMode::Step(const Card& card, const std::shared_ptr<ChooseContainer>& chooser)
{
    return _tutorialSteps.emplace_back(chooser).AddCard(CardOf(card));
}

/// The first empty column of 0 to 3 that now holds one card: where a King went.
CardStack* TutorialMode::KingColumn() const
{
    for (int i = 0; i < 4; ++i)
        if (_piles.cardStacks[static_cast<std::size_t>(i)]->PlayingCards().size() == 1)
            return _piles.cardStacks[static_cast<std::size_t>(i)];
    return nullptr;
}

void TutorialMode::BuildSteps()
{
    auto& hearts = *_piles.suitPiles[0];
    auto& clubs = *_piles.suitPiles[1];
    auto& columns = _piles.cardStacks;
    // Attached to the last step of a stage. Five steps carry it, which takes the stages from 2 to
    // 7, where placements are refused.
    auto next = [this] { ChangeStage(); };
    // Stage 2: the low cards up to the foundations.
    for (std::uint8_t rank = 1; rank <= 3; ++rank)
        Step(Hearts(rank), hearts);
    for (std::uint8_t rank = 1; rank <= 3; ++rank)
        Step(Clubs(rank), clubs);
    _tutorialSteps.back().OnComplete(next);
    // Stage 3: a run built down in alternating colours.
    for (const auto& card : {Clubs(8), Hearts(7), Clubs(6), Hearts(5)})
        Step(card, *columns[2]);
    _tutorialSteps.back().OnComplete(next);
    // Stage 4: a King into an empty column, and a run under it.
    auto kingColumns = std::make_shared<ChooseContainer>();
    kingColumns->AddContainer(*columns[0]).AddContainer(*columns[1]);
    auto laterKings = std::make_shared<ChooseContainer>();
    for (int i = 0; i < 4; ++i)
        laterKings->AddContainer(*columns[static_cast<std::size_t>(i)]);
    // The King must already lie in its column when StepDone runs this. If it went to column 1,
    // column 0 is still empty and fails the test for one card, so kingColumns is set to column 1
    // and laterKings loses it.
    Step(Hearts(13), kingColumns).OnComplete([this, kingColumns, laterKings] {
        auto& king = _piles.cardStacks[0]->PlayingCards().size() == 1 ? *_piles.cardStacks[0] : *_piles.cardStacks[1];
        kingColumns->SetContainer(king);
        laterKings->RemoveValidContainer(king);
    });
    for (const auto& card : {Clubs(12), Hearts(11), Clubs(10)})
        Step(card, kingColumns);
    _tutorialSteps.back().OnComplete(next);
    // Stage 5: a whole run moved at once.
    auto& run = Step(Hearts(9), kingColumns);
    for (const auto& card : {Clubs(8), Hearts(7), Clubs(6), Hearts(5)})
        run.AddCard(CardOf(card));
    run.OnComplete(next);
    // Stage 6: cards from the stock.
    Step(Clubs(13), _piles.poolPile);
    Step(Clubs(13), laterKings).OnComplete([this, laterKings] {
        if (auto* king = KingColumn())
            laterKings->SetContainer(*king);
    });
    Step(Hearts(12), laterKings);
    Step(Clubs(11), _piles.poolPile);
    for (const auto& card : {Clubs(11), Hearts(10), Clubs(9)})
        Step(card, laterKings);
    _tutorialSteps.back().OnComplete(next);
    // Stage 7: auto-solve plays the rest to the foundations.
    for (std::uint8_t rank = 4; rank <= 13; ++rank)
    {
        Step(Hearts(rank), hearts);
        Step(Clubs(rank), clubs);
    }
}

// Moves the event data on before raising the event, so that a listener asking for Stage reads the
// new one.
void TutorialMode::ChangeStage()
{
    if (_tutorialEventData)
        _tutorialEventData->CompleteAndNextStep();
    OnStageChange.Raise();
}

// The event data must not be null. Until this call Stage answers 0.
void TutorialMode::SetSource(std::shared_ptr<TutorialEventData> eventData)
{
    _tutorialEventData = std::move(eventData);
    _tutorialEventData->CompleteStep();
    _tutorialEventData->NextStep();
}

int TutorialMode::Stage() const
{
    return _tutorialEventData ? _tutorialEventData->step() : 0;
}

bool TutorialMode::AvailableCardMove(PlayingCard& card)
{
    return !_tutorialSteps.empty() && _tutorialSteps.front().cards.front() == &card;
}

// Refuses from stage 7 on although foundation steps are still queued; StepDone has no such test
// and goes on consuming them.
bool TutorialMode::CanAddCards(ICardContainer& container, std::span<PlayingCard* const> cards)
{
    if (Stage() >= BLOCK_CARDS_INTERACTIONS_STEP || _tutorialSteps.empty())
        return false;
    const auto& step = _tutorialSteps.front();
    return std::ranges::equal(step.cards, cards) && step.containerChooser->ValidContainer(container);
}

void TutorialMode::StepDone()
{
    StopPhantomAnimation();
    if (_tutorialSteps.empty())
        return;
    // The step leaves the queue before its actions run, so a listener of the stage change finds
    // only the steps still to do in StepsLeft. The actions come before the next step is announced,
    // since they may change its piles or reach stage 7, where no phantom is shown.
    const auto done = std::move(_tutorialSteps.front());
    _tutorialSteps.pop_front();
    done.Executed();
    if (_tutorialSteps.empty())
        return;
    OnNewStep.Raise(_tutorialSteps.front());
    StartPhantomAnimation();
}

/// The piles of the step light up, and a copy of its cards glides to the first of them.
void TutorialMode::StartPhantomAnimation()
{
    StopPhantomAnimation();
    if (Stage() == BLOCK_CARDS_INTERACTIONS_STEP || _tutorialSteps.empty())
        return;
    const auto& step = _tutorialSteps.front();
    const auto& targets = step.containerChooser->GetValidContainers();
    assert(!targets.empty());
    for (auto* pile : targets)
        pile->SetActiveHighlight(true);
    activePhantomTween = _phantom.CreatePhantomTween(step.cards, *targets.front(), tutorialTiming);
}

void TutorialMode::Skip()
{
    if (_tutorialEventData)
        _tutorialEventData->Skip();
}

} // namespace game
