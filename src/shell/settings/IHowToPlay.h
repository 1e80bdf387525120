#pragma once

#include "foundation/screens/ViewType.h"

namespace shell
{

/// The guided tutorial as the settings start it; the tutorial implements it.
class IHowToPlay
{
public:
    virtual ~IHowToPlay() = default;
    /// Makes the tutorial game's record: started from the settings at its second step, returning to
    /// `returnTo` and opening the settings again when it ends.
    virtual void PrepareTutorialFromSettings(foundation::ViewType returnTo) = 0;
    /// Deals the prepared tutorial game; the game view shows already.
    virtual void StartTutorialGame() = 0;
};

} // namespace shell
