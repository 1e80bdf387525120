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
    static constexpr std::int32_t _boosterUndoDefaultCount = -1;
    static constexpr std::int32_t _boosterHintDefaultCount = -1;

public:
    /// The count a stock starts with; -1 is unlimited.
    struct DefaultCounts
    {
        std::int32_t undo;
        std::int32_t hint;
    };

    BoosterFactory(engine::IPreferences& preferences, IRemoteNumbers& remote)
        : BoosterFactory(preferences, remote, {_boosterUndoDefaultCount, _boosterHintDefaultCount})
    {
    }
    BoosterFactory(engine::IPreferences& preferences, IRemoteNumbers& remote, DefaultCounts defaults)
        : _preferences(preferences), _remote(remote), _defaults(defaults)
    {
    }

    /// Null for a type that is no booster.
    [[nodiscard]] std::unique_ptr<IBoosterData> CreateBooster(BoosterType type) const;

private:
    engine::IPreferences& _preferences;
    IRemoteNumbers& _remote;
    DefaultCounts _defaults;
};

} // namespace game
