/*
 * Loads shipped JSON files as plain text, leaving the parsing to the caller.
 */
#include "backend/requests/AppResources.h"

namespace backend
{

AppResources::AppResources(const engine::IFiles& files, std::filesystem::path folder)
    : _files(&files), _folder(std::move(folder))
{
}

std::optional<std::string> AppResources::LoadText(std::string_view resource) const
{
    // The suffix is joined on as text, so "DefaultData/LevelConfig" becomes
    // "DefaultData/LevelConfig.json" under the folder.
    const auto bytes = _files->Read(_folder / (std::string(resource) + ".json"));
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace backend
