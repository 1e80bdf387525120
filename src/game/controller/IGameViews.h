#pragma once

#include "engine/async/Task.h"
#include "foundation/screens/ViewType.h"

namespace game
{

/// The full-screen views as a start of a game changes them; the view manager implements it. Hiding the
/// game view ends the game on it and empties the table.
class IGameViews
{
public:
    virtual ~IGameViews() = default;
    virtual engine::Task<> HideActive() = 0;
    virtual engine::Task<> ShowView(foundation::ViewType type) = 0;
};

} // namespace game
