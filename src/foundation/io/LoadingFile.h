#pragma once

#include "engine/services/IFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace foundation
{

/// Whole-file reads of absolute paths.
class LoadingFile
{
public:
    explicit LoadingFile(const engine::IFiles& files) : _files(files) {}

    /// Nothing for an empty path or a missing file.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> LoadFileBytes(const std::filesystem::path& path) const;
    /// Decoded as UTF-8; a byte-order mark is dropped. Nothing for an empty path or a missing file.
    [[nodiscard]] std::optional<std::string> LoadFileString(const std::filesystem::path& path) const;

    /// The bytes as UTF-8 text, without a leading byte-order mark.
    [[nodiscard]] static std::string DecodeUtf8(const std::vector<std::uint8_t>& bytes);

private:
    const engine::IFiles& _files;
};

} // namespace foundation
