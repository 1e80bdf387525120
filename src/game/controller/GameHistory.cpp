#include "game/controller/GameHistory.h"

namespace game
{

void GameHistory::AddStep(GameStep gameStep)
{
    _steps.push_back(std::move(gameStep));
    if (_limit > 0 && _steps.size() > static_cast<std::size_t>(_limit))
        _steps.pop_front();
}

std::optional<GameStep> GameHistory::TryGetLastStep() const
{
    if (_steps.empty())
        return std::nullopt;
    return _steps.back();
}

void GameHistory::RemoveLastStep()
{
    if (!_steps.empty())
        _steps.pop_back();
}

} // namespace game
