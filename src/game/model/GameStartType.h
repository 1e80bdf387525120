#pragma once

#include <cstdint>

namespace game
{

/// How a game was entered.
enum class GameStartType : std::int32_t
{
    Start = 0,
    Restart = 1,
    Continue = 2,
};

} // namespace game
