#pragma once

#include "engine/core/Event.h"
#include "foundation/io/IBinarySave.h"

#include <optional>

namespace foundation
{
class BinaryReader;
}

namespace shell
{

/// What is stored of one item: whether it is unlocked. Its file is a version byte and the flag.
class CustomizationItemMetadata final : public foundation::IBinarySave
{
public:
    static constexpr std::uint8_t VERSION = 0;

    CustomizationItemMetadata() = default;
    /// Takes the flag of the other, not its subscribers.
    CustomizationItemMetadata(const CustomizationItemMetadata& other) : _acquired(other._acquired) {}
    CustomizationItemMetadata& operator=(const CustomizationItemMetadata&) = delete;

    [[nodiscard]] bool acquired() const { return _acquired; }
    void SetAcquired(bool acquired);

    /// Raised after the flag changed; the item file is written on it.
    engine::Event<> OnUpdated;

    void Save(foundation::BinaryWriter& writer) const override;
    /// Nothing for a file whose flag is neither 0 nor 1: a damaged file gives the configured default.
    static std::optional<CustomizationItemMetadata> Load(foundation::BinaryReader& reader);

private:
    bool _acquired = false;
};

} // namespace shell
