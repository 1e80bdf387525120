#pragma once

#include <cstdint>

namespace game
{

/// Where a deal came from. Saved games and result records store these values, so they never change.
enum class GameSource : std::int32_t
{
    random = 0,
    winning = 1,
    predefined = 2,
    daily = 3,
    tutorial = 4,
};

/// The sources whose games are saved on disk and can be continued.
constexpr bool IsSavedSource(GameSource source)
{
    return source == GameSource::random || source == GameSource::winning || source == GameSource::predefined;
}

} // namespace game
