/*
 * Keeps steps in order, handing out the newest as a copy and removing by equality, so reading
 * alone takes nothing away.
 */
#include "game/controller/GameHistory.h"

#include <algorithm>
#include <iterator>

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

void GameHistory::RemoveStep(const GameStep& gameStep)
{
    if (const auto found = std::ranges::find(_steps.rbegin(), _steps.rend(), gameStep); found != _steps.rend())
        _steps.erase(std::next(found).base());
}

} // namespace game
