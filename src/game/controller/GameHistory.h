#pragma once

#include "game/controller/GameStep.h"

#include <deque>
#include <optional>

namespace game
{

/// The undo list of a deal, oldest step first, holding at most `limit` steps (0 or less: no limit). The
/// limit comes from the remote configuration, so it bounds the list but never sizes an allocation.
class GameHistory
{
public:
    explicit GameHistory(int limit) : _limit(limit) {}

    /// Appends; beyond the limit the oldest step goes.
    void AddStep(GameStep gameStep);
    [[nodiscard]] std::optional<GameStep> TryGetLastStep() const;
    /// Removes the newest step equal to `gameStep`, as the one `TryGetLastStep` gave.
    void RemoveStep(const GameStep& gameStep);
    /// A new limit for later additions; the list is not trimmed.
    void UpdateLimit(int newLimit) { _limit = newLimit; }
    void Dispose() { _steps.clear(); }

    [[nodiscard]] std::size_t Count() const { return _steps.size(); }
    [[nodiscard]] int Limit() const { return _limit; }

private:
    std::deque<GameStep> _steps;
    int _limit;
};

} // namespace game
