/*
 * Picks the stock class for a booster type and passes it that type's own default count, giving the
 * caller ownership.
 */
#include "game/boosters/BoosterFactory.h"

#include "game/boosters/BoosterData.h"

namespace game
{

std::unique_ptr<IBoosterData> BoosterFactory::CreateBooster(BoosterType type) const
{
    switch (type)
    {
    case BoosterType::Hint: return std::make_unique<BoosterHint>(_preferences, _remote, _defaults.hint);
    case BoosterType::Back: return std::make_unique<BoosterBack>(_preferences, _remote, _defaults.undo);
    }
    return nullptr;
}

} // namespace game
