/*
 * Stores finished games as a bare sequence of values, without names or tags, so each Read must
 * take the fields in exactly the order its Save wrote them. A daily record is a complete levels
 * record, version byte included, followed by its own two strings.
 */
#include "backend/stats/ResultRecords.h"

namespace backend
{

namespace
{
constexpr std::uint8_t RecordVersion = 0;
}

void LevelsRequestItem::Save(foundation::BinaryWriter& writer) const
{
    writer.WriteByte(RecordVersion);
    writer.Write(objectId);
    writer.Write(dealId);
    writer.Write(time);
    writer.Write(completedAt);
    writer.Write(isCompleted);
}

LevelsRequestItem LevelsRequestItem::Read(foundation::BinaryReader& reader)
{
    LevelsRequestItem item;
    reader.ReadByte(); // the record version; every version so far has these fields
    item.objectId = reader.ReadString();
    item.dealId = reader.ReadInt32();
    item.time = reader.ReadInt32();
    item.completedAt = reader.ReadString();
    item.isCompleted = reader.ReadBoolean();
    return item;
}

void DailyRequestItem::Save(foundation::BinaryWriter& writer) const
{
    // The nested Save already writes the version byte, so none is added here. The temporary is
    // filled by position and depends on the field order of LevelsRequestItem.
    LevelsRequestItem{objectId, dealId, time, completedAt, isCompleted}.Save(writer);
    writer.Write(configId);
    writer.Write(date);
}

DailyRequestItem DailyRequestItem::Read(foundation::BinaryReader& reader)
{
    // Has to come first: it leaves the reader at configId.
    auto levels = LevelsRequestItem::Read(reader);
    auto configId = reader.ReadString();
    auto date = reader.ReadString();
    return {std::move(levels.objectId), levels.dealId,       levels.time,    std::move(levels.completedAt),
            levels.isCompleted,         std::move(configId), std::move(date)};
}

} // namespace backend
