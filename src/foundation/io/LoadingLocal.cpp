#include "foundation/io/LoadingLocal.h"

#include "foundation/io/LoadingFile.h"

namespace foundation
{

std::optional<std::vector<std::uint8_t>> LoadingLocal::LoadFileBytes(const std::filesystem::path& path) const
{
    if (path.empty())
        return std::nullopt;
    return LoadingFile(_files).LoadFileBytes(CombineToLocalPath(path));
}

std::optional<std::string> LoadingLocal::LoadFileString(const std::filesystem::path& path) const
{
    if (path.empty())
        return std::nullopt;
    return LoadingFile(_files).LoadFileString(CombineToLocalPath(path));
}

} // namespace foundation
