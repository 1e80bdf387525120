/*
 * Copies the running game's record into plain fields and converts them to and from a versioned
 * binary form. The writer knows just the current version, while the reader uses the leading
 * version byte to decide where an older record stops. Fields are stored without names, so `Write`
 * and the read helpers must keep the same order, and new fields belong at the end under a higher
 * version.
 */
#include "game/save/GameInfoData.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"
#include "game/model/GameInfo.h"

namespace game
{

namespace
{

template <typename Enum>
Enum ReadEnum(foundation::BinaryReader& reader)
{
    // The number is cast as it stands; whether the source allows continuing is judged later by
    // `GameData::Validate`.
    return static_cast<Enum>(reader.ReadInt32());
}

void ReadCounters(foundation::BinaryReader& reader, GameInfoData& data)
{
    data.gameMode = ReadEnum<GameMode>(reader);
    data.steps = reader.ReadInt32();
    data.score = reader.ReadInt32();
    data.time = reader.ReadInt32();
    data.seed = reader.ReadInt32();
    data.gameSource = ReadEnum<GameSource>(reader);
    data.hintUsed = reader.ReadInt32();
    data.undoUsed = reader.ReadInt32();
}

void ReadDaily(foundation::BinaryReader& reader, GameInfoData& data)
{
    data.dailyData.id = reader.ReadString();
    data.dailyData.date = reader.ReadString();
    // The deal id is not stored but taken from the seed, so `ReadCounters` must have run before.
    data.dailyData.dealId = data.seed;
}

/// The fields that later versions added, each read only when the record's version holds it.
void ReadLaterFields(foundation::BinaryReader& reader, std::uint8_t version, GameInfoData& data)
{
    // The versions build on each other: a version 5 record yields the deal and the flag, then
    // stops, leaving the last three counters at 0.
    if (version < 4)
        return;
    data.deal = reader.ReadString();
    if (version < 5)
        return;
    data.isFinishEventSent = reader.ReadBoolean();
    if (version < 6)
        return;
    data.movesFromFoundation = reader.ReadInt32();
    data.deckShuffles = reader.ReadInt32();
    data.cardsMisclicks = reader.ReadInt32();
}

} // namespace

GameInfoData GameInfoData::From(const GameInfo& info)
{
    // Designated initialisers must follow the declaration order of the struct, which differs from
    // the order in the file.
    return {.gameMode = info.gameMode,
            .gameSource = info.gameSource,
            .steps = info.steps,
            .score = info.score,
            .time = info.time,
            .seed = info.seed,
            .hintUsed = info.hintUsed,
            .undoUsed = info.undoUsed,
            .dailyData = info.dailyData,
            .deal = info.deal,
            .isFinishEventSent = info.isFinishEventSent,
            .movesFromFoundation = info.movesFromFoundation,
            .deckShuffles = info.deckShuffles,
            .cardsMisclicks = info.cardsMisclicks};
}

void GameInfoData::Write(foundation::BinaryWriter& writer) const
{
    writer.WriteByte(VERSION);
    // The enums are cast so that all values in the list share one type, which the loop's deduction
    // requires.
    for (const auto value : {static_cast<std::int32_t>(gameMode), steps, score, time, seed,
                             static_cast<std::int32_t>(gameSource), hintUsed, undoUsed})
        writer.Write(value);
    // The two strings are present for daily games only; in other records the deal comes right
    // after `undoUsed`.
    if (gameSource == GameSource::daily)
    {
        writer.Write(std::string_view(dailyData.id));
        writer.Write(std::string_view(dailyData.date));
    }
    writer.Write(std::string_view(deal));
    writer.Write(isFinishEventSent);
    for (const auto value : {movesFromFoundation, deckShuffles, cardsMisclicks})
        writer.Write(value);
}

GameInfoData GameInfoData::Load(foundation::BinaryReader& reader)
{
    GameInfoData data;
    const auto version = reader.ReadByte();
    ReadCounters(reader, data);
    // The source just read tells whether the daily strings follow. A wrong choice here would shift
    // every later field.
    if (data.gameSource == GameSource::daily)
        ReadDaily(reader, data);
    ReadLaterFields(reader, version, data);
    return data;
}

} // namespace game
