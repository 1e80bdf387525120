#pragma once

#include "shell/customization/ContentType.h"
#include "shell/customization/CustomizationPageMetadata.h"

#include <filesystem>

namespace engine
{
class Log;
}

namespace foundation
{
class LoadingBinary;
}

namespace shell
{

/// The page file of one content type, "Customization/PagesData/<type>.data", read when the page is made and
/// written whenever its selection changes, both on the main thread.
class CustomizationPageMetadataController
{
public:
    CustomizationPageMetadataController(ContentType type, foundation::LoadingBinary& files, engine::Log& log);

    [[nodiscard]] static std::filesystem::path PathOf(ContentType type);

    /// A missing or damaged file reads as no selected key.
    [[nodiscard]] CustomizationPageMetadata& PageMetadata() { return _pageMetadata; }
    /// Writes the page file.
    void OnListChanged();

private:
    std::filesystem::path _pathToSave;
    foundation::LoadingBinary& _files;
    engine::Log& _log;
    CustomizationPageMetadata _pageMetadata;
};

} // namespace shell
