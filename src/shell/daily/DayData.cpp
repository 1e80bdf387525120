/*
 * Turns one day's record into bytes and back, and into a short text form.
 */
#include "shell/daily/DayData.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

#include <fmt/format.h>

namespace shell
{

void DayData::Save(foundation::BinaryWriter& writer) const
{
    writer.WriteByte(Version);
    writer.Write(seed);
    writer.Write(isCompleted);
}

// Reads the fields in the order in which Save writes them; the version byte is skipped and not
// checked.
void DayData::Load(foundation::BinaryReader& reader)
{
    reader.ReadByte(); // only one version was ever written
    seed = reader.ReadInt32();
    isCompleted = reader.ReadBoolean();
}

std::string DayData::ToString() const
{
    return fmt::format("{}-{}", seed, isCompleted ? "True" : "False");
}

} // namespace shell
