#pragma once

#include "engine/resources/Localization.h"

#include <string>
#include <string_view>

namespace foundation
{

/// The text of a key in the current language; for a key the table lacks, the table's own answer.
inline std::string Localize(const engine::Localization& texts, std::string_view key)
{
    return texts.Get(key);
}

} // namespace foundation
