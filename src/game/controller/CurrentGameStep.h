#pragma once

#include "game/controller/GameStep.h"

#include <utility>

namespace game
{

/// The step that the move in progress is filling; the stock, the moves and the scoring write into it, and
/// closing the step takes it away and leaves a new empty one.
class CurrentGameStep
{
public:
    [[nodiscard]] GameStep& Get() { return _step; }
    GameStep Take() { return std::exchange(_step, GameStep{}); }
    void Reset() { _step = GameStep{}; }

private:
    GameStep _step;
};

} // namespace game
