#pragma once

#include "game/model/ITutorialPlacement.h"

namespace game
{

class PlayingCard;

/// The guided first game as the table sees it: it rules placements, restricts which cards can be taken and
/// demonstrates the next move.
class ITutorialMode : public ITutorialPlacement
{
public:
    virtual void StepDone() = 0;
    [[nodiscard]] virtual bool AvailableCardMove(PlayingCard& card) = 0;
    virtual void StopDemonstration() = 0;
    virtual void RestartDemonstration() = 0;
    /// The player leaves the tutorial for the menu.
    virtual void Skip() = 0;
};

} // namespace game
