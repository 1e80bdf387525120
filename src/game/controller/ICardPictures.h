#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string_view>

namespace engine
{
struct Sprite;
}

namespace game
{

/// The pictures of the active card faces and card back; the customization manager implements it.
class ICardPictures
{
public:
    enum class Side
    {
        Faces,
        Back,
    };

    virtual ~ICardPictures() = default;
    /// The face picture named after the card ("Hearts.12"); nothing when the faces have none of that name.
    [[nodiscard]] virtual std::shared_ptr<const engine::Sprite> Face(std::string_view shortSpriteName) const = 0;
    [[nodiscard]] virtual std::shared_ptr<const engine::Sprite> Back() const = 0;
    /// Raised when other faces or another back have been chosen.
    [[nodiscard]] virtual engine::Event<Side>& OnChanged() = 0;
};

} // namespace game
