#pragma once

namespace game
{

/// What the table asks of the hint and undo boosters.
class IBoosterViews
{
public:
    virtual ~IBoosterViews() = default;
    /// Stops the hint's demonstration of a move.
    virtual void StopPhantomAnimation() = 0;
    /// Refreshes the booster buttons.
    virtual void UpdateAllViews() = 0;
    /// Ends the boosters' state of a deal.
    virtual void Dispose() = 0;
};

} // namespace game
