#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <optional>

namespace engine
{

/// Reads a PNG of the pictures folder into premultiplied pixels, reduced by `scale` (at most 1) with a
/// Catmull-Rom filter. Touches nothing shared, so it runs on a worker. Empty when the file is unreadable.
[[nodiscard]] std::optional<Bitmap> ReadPictureFile(const std::filesystem::path& path, float scale);

} // namespace engine
