#pragma once

#include "foundation/screens/ViewType.h"

namespace shell
{

/// The steps of a guided tutorial game, as its end window books them: where it was opened from, and whether
/// the settings window opened it.
class ITutorialEventData
{
public:
    virtual ~ITutorialEventData() = default;
    /// Books the current step as done and moves to the next.
    virtual void CompleteAndNextStep() = 0;
    virtual void CompleteStep() = 0;
    [[nodiscard]] virtual foundation::ViewType OpenedFrom() const = 0;
    [[nodiscard]] virtual bool StartedFromSettings() const = 0;
};

} // namespace shell
