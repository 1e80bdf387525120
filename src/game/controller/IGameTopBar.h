#pragma once

namespace game
{

/// The game screen's top bar as the start of a game needs it; the top bar implements it.
class IGameTopBar
{
public:
    virtual ~IGameTopBar() = default;
    /// Shows or hides the moves, time, score and seed together.
    virtual void OnShowView(bool showStats) = 0;
};

} // namespace game
