#include "game/boosters/BoosterFactory.h"

#include "game/boosters/BoosterData.h"

namespace game
{

std::unique_ptr<IBoosterData> BoosterFactory::CreateBooster(BoosterType type) const
{
    switch (type)
    {
    case BoosterType::Hint: return std::make_unique<BoosterHint>(_preferences, _remote, _boosterHintDefaultCount);
    case BoosterType::Back: return std::make_unique<BoosterBack>(_preferences, _remote, _boosterUndoDefaultCount);
    }
    return nullptr;
}

} // namespace game
