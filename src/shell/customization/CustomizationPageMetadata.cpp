#include "shell/customization/CustomizationPageMetadata.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

namespace shell
{

void CustomizationPageMetadata::Save(foundation::BinaryWriter& writer) const
{
    writer.WriteByte(version);
    writer.Write(static_cast<std::int32_t>(SelectedKeys.size()));
    for (const auto& key : SelectedKeys)
        writer.Write(key);
}

/// A key takes at least its one length byte, which bounds a garbled count by the bytes left.
std::optional<CustomizationPageMetadata> CustomizationPageMetadata::Load(foundation::BinaryReader& reader)
{
    reader.ReadByte();
    const auto count = reader.ReadCount(1);
    CustomizationPageMetadata page;
    for (std::int32_t i = 0; i < count; ++i)
        page.SelectedKeys.push_back(reader.ReadString());
    return page;
}

} // namespace shell
