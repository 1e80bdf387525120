/*
 * Swaps and ends the running record; a new record's subscriptions replace the old ones before the
 * old record itself is let go.
 */
#include "game/controller/GameRecord.h"

#include "game/model/GameInfo.h"
#include "game/search/Searcher.h"

namespace game
{

void GameRecord::SetCurrentGame(std::shared_ptr<GameInfo> gameInfo, std::vector<engine::Subscription> followers,
                                engine::Subscription boosterCount)
{
    _followers = std::move(followers);
    _boosterCount = std::move(boosterCount);
    _gameInfo = std::move(gameInfo);
}

void GameRecord::ClearGameInfo()
{
    if (!_gameInfo)
        return;
    _gameInfo->playing = false;
    if (_gameInfo->searcher)
        _gameInfo->searcher->Dispose();
    _boosterCount.Reset();
    // Only this share is dropped; a replay that holds its own can still read the record.
    _gameInfo.reset();
}

} // namespace game
