#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace shell
{

/// The four kinds of look the player can choose. The names also name the configuration resources and the
/// page files, so they must not change.
enum class ContentType : std::int32_t
{
    CardFaces = 0,
    CardBack = 1,
    Background = 2,
    CardsWinAnimation = 3,
};

inline constexpr std::array<ContentType, 4> AllContentTypes{ContentType::CardFaces, ContentType::CardBack,
                                                            ContentType::Background, ContentType::CardsWinAnimation};

[[nodiscard]] inline std::string ContentTypeName(ContentType type)
{
    static constexpr std::array<const char*, 4> names{"CardFaces", "CardBack", "Background", "CardsWinAnimation"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace shell
