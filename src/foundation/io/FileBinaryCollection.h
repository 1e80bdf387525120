#pragma once

#include "foundation/io/FileValue.h"
#include "foundation/io/PredefinedDeal.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace foundation
{

/// A collection kept in a file: a signed 32-bit count, then the items in enumeration order, with no magic
/// and no version. `ItemFormat` reads and writes one item and names the fewest bytes one item takes.
/// A missing, short or damaged file loads as the default, never as half a collection.
template <typename ValueType, typename CollectionType, typename ItemFormat>
class FileBinaryCollection final : public FileBinaryValue<CollectionType>
{
public:
    /// No default means a new empty collection.
    FileBinaryCollection(LoadingBinary& binary, engine::Log& log, std::string_view key,
                         std::optional<CollectionType> defaultValue = std::nullopt, bool autoSave = false)
        : FileBinaryValue<CollectionType>(binary, log, key)
    {
        this->Initialize(defaultValue ? std::move(*defaultValue) : CollectionType(), autoSave);
    }

    CollectionType Load(CollectionType defaultValue) override
    {
        this->Binary().LoadBinary(this->Key(), [&defaultValue](BinaryReader& reader) {
            CollectionType loaded;
            const auto count = reader.ReadCount(ItemFormat::MinBytes);
            for (std::int32_t i = 0; i < count; ++i)
                loaded.Add(ItemFormat::Read(reader)); // a refused item, such as a duplicate, is dropped
            defaultValue = std::move(loaded);
        });
        return defaultValue;
    }

    void Save(BinaryWriter& writer) override
    {
        writer.Write(static_cast<std::int32_t>(std::size(this->Value())));
        for (const auto& item : this->Value())
            ItemFormat::Write(writer, item);
    }

    using FileBinaryValue<CollectionType>::Save;
};

/// An item of 4 bytes: the signed 32-bit value.
struct Int32Item
{
    static constexpr std::size_t MinBytes = 4;
    static std::int32_t Read(BinaryReader& reader) { return reader.ReadInt32(); }
    static void Write(BinaryWriter& writer, std::int32_t value) { writer.Write(value); }
};

/// An item of the deal text, then the signed 32-bit deal id.
struct PredefinedDealItem
{
    static constexpr std::size_t MinBytes = 5;
    static PredefinedDeal Read(BinaryReader& reader)
    {
        PredefinedDeal deal;
        deal.deal = reader.ReadString();
        deal.dealId = reader.ReadInt32();
        return deal;
    }
    static void Write(BinaryWriter& writer, const PredefinedDeal& deal)
    {
        writer.Write(std::string_view(deal.deal));
        writer.Write(deal.dealId);
    }
};

template <typename CollectionType>
using FileBinaryCollectionInt = FileBinaryCollection<std::int32_t, CollectionType, Int32Item>;

template <typename CollectionType>
using FileBinaryCollectionPredefinedDeal = FileBinaryCollection<PredefinedDeal, CollectionType, PredefinedDealItem>;

} // namespace foundation
