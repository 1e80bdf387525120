#pragma once

#include <string>

namespace game
{

/// The keys of the customization items in use, as the start report names them; the customization
/// manager implements it.
class IActiveCustomization
{
public:
    virtual ~IActiveCustomization() = default;
    [[nodiscard]] virtual std::string CardFaceKey() const = 0;
    [[nodiscard]] virtual std::string CardBackKey() const = 0;
    [[nodiscard]] virtual std::string BackgroundKey() const = 0;
};

} // namespace game
