#pragma once

#include <cstdint>

namespace game
{

/// The kind of game; the classic one is the only mode.
enum class GameMode : std::int32_t
{
    Classic = 0,
};

} // namespace game
