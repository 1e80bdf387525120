#include "game/save/LastGameDataLoader.h"

#include "game/save/GameDataLoader.h"

#include <cassert>

namespace game
{

void LastGameDataLoader::SaveGame(const TableSnapshot& table, const GameInfo& gameInfo)
{
    assert(!_fileName.empty() && "initialise the loader first");
    _loader.SaveGameDataToPath(_fileName,
                               [&](foundation::BinaryWriter& writer) { GameData::Save(writer, table, gameInfo); });
}

std::optional<GameData> LastGameDataLoader::LoadGame()
{
    return _loader.LoadGameDataByPath(_fileName);
}

bool LastGameDataLoader::ExistsGame()
{
    return _loader.ExistsGameData(_fileName);
}

void LastGameDataLoader::DeleteGame()
{
    _loader.DeleteGameData(_fileName);
}

} // namespace game
