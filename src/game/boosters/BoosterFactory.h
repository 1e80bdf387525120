#pragma once

#include "game/boosters/IBoosterData.h"

#include <cstdint>
#include <memory>

namespace engine
{
class IPreferences;
}

namespace game
{

class IRemoteNumbers;

/// Makes the booster stocks; as the game is configured both are unlimited.
class BoosterFactory
{
public:
    BoosterFactory(engine::IPreferences& preferences, IRemoteNumbers& remote)
        : _preferences(preferences), _remote(remote)
    {
    }

    /// Null for a type that is no booster.
    [[nodiscard]] std::unique_ptr<IBoosterData> CreateBooster(BoosterType type) const;

private:
    static constexpr std::int32_t _boosterUndoDefaultCount = -1;
    static constexpr std::int32_t _boosterHintDefaultCount = -1;

    engine::IPreferences& _preferences;
    IRemoteNumbers& _remote;
};

} // namespace game
