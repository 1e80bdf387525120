/*
 * Reads a file whole and, for text, copies its bytes into a string; the text path builds on the
 * byte path, so both treat absent files alike.
 */
#include "foundation/io/LoadingFile.h"

namespace foundation
{

std::optional<std::vector<std::uint8_t>> LoadingFile::LoadFileBytes(const std::filesystem::path& path) const
{
    if (path.empty() || !_files.Exists(path))
        return std::nullopt;
    return _files.Read(path);
}

std::optional<std::string> LoadingFile::LoadFileString(const std::filesystem::path& path) const
{
    const auto bytes = LoadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return DecodeUtf8(*bytes);
}

std::string LoadingFile::DecodeUtf8(const std::vector<std::uint8_t>& bytes)
{
    std::string text(bytes.begin(), bytes.end());
    // False for texts shorter than the mark, so the erase always has three bytes to remove.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

} // namespace foundation
