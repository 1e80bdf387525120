/*
 * Changes, writes and reads the unlocked flag of one item.
 */
#include "shell/customization/CustomizationItemMetadata.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

namespace shell
{

void CustomizationItemMetadata::SetAcquired(bool acquired)
{
    _acquired = acquired;
    // Raised even when the value is the same, so subscribers run again.
    OnUpdated.Raise();
}

void CustomizationItemMetadata::Save(foundation::BinaryWriter& writer) const
{
    writer.WriteByte(VERSION);
    writer.Write(_acquired);
}

std::optional<CustomizationItemMetadata> CustomizationItemMetadata::Load(foundation::BinaryReader& reader)
{
    reader.ReadByte(); // every version so far has the same fields
    // Bytes 0, 1 load as unlocked and 0, 0 as locked; 0, 2 gives nothing.
    const auto flag = reader.ReadByte();
    if (flag > 1)
        return std::nullopt;
    CustomizationItemMetadata metadata;
    metadata._acquired = flag == 1;
    return metadata;
}

} // namespace shell
