#pragma once

#include "foundation/io/IBinarySave.h"

#include <optional>
#include <string>
#include <vector>

namespace foundation
{
class BinaryReader;
}

namespace shell
{

/// What is stored of one page: the keys of its selected items, in the order they were selected. Its file
/// is a version byte, the count as a 32-bit integer and each key as a length-prefixed UTF-8 string.
class CustomizationPageMetadata final : public foundation::IBinarySave
{
public:
    static constexpr std::uint8_t version = 0;

    std::vector<std::string> SelectedKeys;

    void Save(foundation::BinaryWriter& writer) const override;
    /// Nothing for a cut or garbled file, so that a damaged page falls back to its default selection.
    static std::optional<CustomizationPageMetadata> Load(foundation::BinaryReader& reader);
};

} // namespace shell
