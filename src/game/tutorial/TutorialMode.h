#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/boosters/PhantomCard.h"
#include "game/controller/ITutorialMode.h"
#include "game/controller/TablePiles.h"
#include "game/tutorial/TutorialStep.h"

#include <deque>
#include <memory>

namespace game
{

struct Card;
class TutorialEventData;

/// The script of the guided game on its fixed position: 22 prescribed moves in five stages, each shown by a
/// phantom card and alone accepted, then the foundation moves that auto-solve plays. The piles ask it about
/// every placement while it runs.
class TutorialMode final : public ITutorialMode
{
public:
    /// The stage from which the placement tests refuse everything and cards take no touch.
    static constexpr int BLOCK_CARDS_INTERACTIONS_STEP = 7;

    /// Builds the steps from the cards where the fixed position lays them.
    TutorialMode(TablePiles piles, PhantomCard& phantom);
    TutorialMode(const TutorialMode&) = delete;
    TutorialMode& operator=(const TutorialMode&) = delete;
    ~TutorialMode() override { StopPhantomAnimation(); }

    engine::Event<> OnStageChange;
    engine::Event<TutorialStep&> OnNewStep;

    /// Ends a running offer stage and begins the first stage of the table.
    void SetSource(std::shared_ptr<TutorialEventData> eventData);
    [[nodiscard]] int Stage() const;
    [[nodiscard]] std::size_t StepsLeft() const { return _tutorialSteps.size(); }

    [[nodiscard]] bool AvailableCardMove(PlayingCard& card) override;
    [[nodiscard]] bool CanAddCards(ICardContainer& container, std::span<PlayingCard* const> cards) override;
    void StepDone() override;
    void StartPhantomAnimation();
    void StopPhantomAnimation() { activePhantomTween.Kill(); }
    void StopDemonstration() override { StopPhantomAnimation(); }
    void RestartDemonstration() override { StartPhantomAnimation(); }
    void Skip() override;

private:
    /// A tutorial round: the copy waits a second, glides, and rests a second.
    static constexpr PhantomCard::Timing tutorialTiming{1, 1};

    void BuildSteps();
    TutorialStep& Step(const Card& card, ICardContainer& to);
    TutorialStep& Step(const Card& card, const std::shared_ptr<ChooseContainer>& chooser);
    void ChangeStage();
    [[nodiscard]] PlayingCard& CardOf(const Card& card) const;
    [[nodiscard]] CardStack* KingColumn() const;

    TablePiles _piles;
    PhantomCard& _phantom;
    std::deque<TutorialStep> _tutorialSteps;
    engine::Sequence activePhantomTween;
    std::shared_ptr<TutorialEventData> _tutorialEventData;
};

} // namespace game
