#pragma once

#include "engine/services/IFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace backend
{

/// The configuration resources that ship with the game, each a JSON file named by its resource path
/// ("WebSettings" is "<folder>/WebSettings.json"). Safe on worker threads, as the files are.
class AppResources
{
public:
    AppResources(const engine::IFiles& files, std::filesystem::path folder);

    /// The resource's text, or nothing when it is missing or cannot be read.
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view resource) const;

private:
    const engine::IFiles* _files;
    std::filesystem::path _folder;
};

} // namespace backend
