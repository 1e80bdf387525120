#pragma once

#include "engine/async/Task.h"

#include <memory>

namespace game
{

class GameInfo;

/// The window that offers a replay or another deal when the hint search finds no useful move; the window
/// manager's window implements it.
class INoMoreMovesWindow
{
public:
    virtual ~INoMoreMovesWindow() = default;
    /// Hands the window its game before it shows.
    virtual void SetGameInfo(std::shared_ptr<GameInfo> gameInfo) = 0;
    /// Ends when the window is shown.
    virtual engine::Task<> Show() = 0;
};

} // namespace game
