#pragma once

#include <cstdint>

namespace game
{

/// The two boosters; `Back` is the undo.
enum class BoosterType : std::int32_t
{
    Back = 0,
    Hint = 1,
};

} // namespace game
