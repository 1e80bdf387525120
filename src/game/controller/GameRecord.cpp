#include "game/controller/GameRecord.h"

#include "game/model/GameInfo.h"
#include "game/search/Searcher.h"

namespace game
{

void GameRecord::SetCurrentGame(std::shared_ptr<GameInfo> gameInfo, std::vector<engine::Subscription> followers)
{
    _followers = std::move(followers);
    _gameInfo = std::move(gameInfo);
}

void GameRecord::ClearGameInfo()
{
    if (!_gameInfo)
        return;
    _gameInfo->playing = false;
    if (_gameInfo->searcher)
        _gameInfo->searcher->Dispose();
    _followers.clear();
    _gameInfo.reset();
}

} // namespace game
