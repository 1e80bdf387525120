#pragma once

#include "game/tutorial/ChooseContainer.h"

#include <functional>
#include <memory>
#include <vector>

namespace game
{

class PlayingCard;

/// One prescribed move of the tutorial: the card or run to take, its first card the one to touch, the piles
/// that may receive it, and what follows once it is done.
class TutorialStep
{
public:
    TutorialStep() : containerChooser(std::make_shared<ChooseContainer>()) {}
    /// A step sharing `chooser` with others.
    explicit TutorialStep(std::shared_ptr<ChooseContainer> chooser) : containerChooser(std::move(chooser)) {}

    TutorialStep& AddCard(PlayingCard& card)
    {
        cards.push_back(&card);
        return *this;
    }
    TutorialStep& AddContainer(ICardContainer& container)
    {
        containerChooser->AddContainer(container);
        return *this;
    }
    TutorialStep& OnComplete(std::function<void()> action)
    {
        CompleteAction.push_back(std::move(action));
        return *this;
    }
    /// Runs what follows the step.
    void Executed() const
    {
        for (const auto& action : CompleteAction)
            action();
    }

    std::vector<PlayingCard*> cards;
    std::shared_ptr<ChooseContainer> containerChooser;
    /// What follows the step, in the order given.
    std::vector<std::function<void()>> CompleteAction;
};

} // namespace game
