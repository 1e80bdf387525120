#pragma once

#include "game/model/Daily.h"
#include "game/model/GameMode.h"
#include "game/model/GameSource.h"

#include <cstdint>
#include <string>

namespace foundation
{
class BinaryReader;
class BinaryWriter;
} // namespace foundation

namespace game
{

class GameInfo;

/// The game record as the saved game stores it. Version 6 is written; every older version is read, each
/// field its version lacks keeping its default.
struct GameInfoData
{
    static constexpr std::uint8_t VERSION = 6;

    GameMode gameMode = GameMode::Classic;
    GameSource gameSource = GameSource::random;
    std::int32_t steps = 0;
    std::int32_t score = 0;
    std::int32_t time = 0;
    std::int32_t seed = 0;
    std::int32_t hintUsed = 0;
    std::int32_t undoUsed = 0;
    Daily dailyData;
    std::string deal;
    bool isFinishEventSent = false;
    std::int32_t movesFromFoundation = 0;
    std::int32_t deckShuffles = 0;
    std::int32_t cardsMisclicks = 0;

    /// The saved fields of the running record.
    static GameInfoData From(const GameInfo& gameInfo);
    static void Save(foundation::BinaryWriter& writer, const GameInfo& gameInfo) { From(gameInfo).Write(writer); }
    void Write(foundation::BinaryWriter& writer) const;
    /// Throws `foundation::BinaryReadError` when the record ends before its version's last field.
    static GameInfoData Load(foundation::BinaryReader& reader);

    friend bool operator==(const GameInfoData&, const GameInfoData&) = default;
};

} // namespace game
