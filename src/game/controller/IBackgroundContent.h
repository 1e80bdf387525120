#pragma once

#include "engine/core/Event.h"

#include <string>

namespace game
{

/// The table background of the active customization; the customization manager implements it.
class IBackgroundContent
{
public:
    virtual ~IBackgroundContent() = default;
    /// The resource path of the active background's template.
    [[nodiscard]] virtual std::string BackgroundTemplate() const = 0;
    /// Raised when another background has been applied.
    [[nodiscard]] virtual engine::Event<>& OnBackgroundApplied() = 0;
};

} // namespace game
