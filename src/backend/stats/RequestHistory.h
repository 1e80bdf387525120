#pragma once

#include "backend/stats/IKey.h"
#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace backend
{

/// The pending records of one queue, by key, in the order they came. The table is absent until the
/// first record is added or a file is loaded.
template <IKey<std::string> Item>
class RequestHistory
{
public:
    static constexpr std::uint8_t version = 0;

    [[nodiscard]] bool HasTable() const { return _requests.has_value(); }
    [[nodiscard]] std::size_t Count() const { return _requests ? _requests->size() : 0; }
    [[nodiscard]] std::vector<Item> Items() const { return _requests.value_or(std::vector<Item>{}); }

    /// An equal key replaces the older record.
    void Add(Item item)
    {
        auto& table = Table();
        const auto same = std::ranges::find(table, item.key(), &Item::key);
        if (same != table.end())
            *same = std::move(item);
        else
            table.push_back(std::move(item));
    }

    bool Remove(const std::string& key)
    {
        return std::erase_if(Table(), [&](const Item& item) { return item.key() == key; }) > 0;
    }

    static void Save(foundation::BinaryWriter& writer, const std::vector<Item>& items)
    {
        writer.WriteByte(version);
        writer.Write(static_cast<std::int32_t>(items.size()));
        for (const auto& item : items)
            item.Save(writer);
    }

    /// Reads the version (ignored), the count and as many records; a damaged file keeps what was read
    /// before the damage.
    void Load(foundation::BinaryReader& reader)
    {
        reader.ReadByte();
        const auto count = reader.ReadInt32();
        if (count < 0)
            return;
        _requests.emplace().reserve(std::min<std::size_t>(count, reader.Remaining() / Item::MinBytes));
        for (std::int32_t i = 0; i < count; ++i)
            Add(Item::Read(reader));
    }

private:
    std::vector<Item>& Table() { return _requests ? *_requests : _requests.emplace(); }

    std::optional<std::vector<Item>> _requests;
};

} // namespace backend
