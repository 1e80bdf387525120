/*
 * Keeps one saved game under a fixed name and drops it once it proves unusable.
 */
#include "game/save/LastGameDataLoader.h"

#include "game/deals/DealString.h"
#include "game/save/GameDataLoader.h"

#include <cassert>

namespace game
{

void LastGameDataLoader::SaveGame(const TableSnapshot& table, const GameInfo& gameInfo)
{
    // `Initialize` must run before any other method, since all of them use this name.
    assert(!_fileName.empty() && "initialise the loader first");
    _loader.SaveGameDataToPath(_fileName,
                               [&](foundation::BinaryWriter& writer) { GameData::Save(writer, table, gameInfo); });
}

std::optional<GameData> LastGameDataLoader::LoadGame()
{
    return _loader.LoadGameDataByPath(_fileName);
}

std::optional<GameData> LastGameDataLoader::LoadContinuableGame()
{
    // A missing file ends here, so the deletion below is reached only for a file that exists.
    if (!ExistsGame())
        return std::nullopt;
    auto data = LoadGame();
    if (data && data->Validate(DealString::DeckSize))
        return data;
    // Reached both when reading failed and when `Validate` refused the data.
    DeleteGame();
    return std::nullopt;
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
