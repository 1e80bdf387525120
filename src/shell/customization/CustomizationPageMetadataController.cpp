/*
 * Ties one content type's selected keys to its file: the constructor loads them into memory, the
 * page controller edits them there, and OnListChanged writes them all back.
 */
#include "shell/customization/CustomizationPageMetadataController.h"

#include "engine/core/Log.h"
#include "foundation/io/BinaryReader.h"
#include "foundation/io/LoadingBinary.h"

namespace shell
{

CustomizationPageMetadataController::CustomizationPageMetadataController(ContentType type,
                                                                         foundation::LoadingBinary& files,
                                                                         engine::Log& log)
    : _pathToSave(PathOf(type)), _files(files), _log(log)
{
    // The folder is made first, so that later saves have a place to write to.
    _files.CreateDirectoryLogged(_pathToSave.parent_path(), _log);
    _files.LoadBinary(_pathToSave, [this](foundation::BinaryReader& reader) {
        // When Load returns nothing, the metadata keeps its initial empty key list, which the page
        // controller answers with the default item.
        if (auto loaded = CustomizationPageMetadata::Load(reader))
            _pageMetadata = std::move(*loaded);
    });
}

std::filesystem::path CustomizationPageMetadataController::PathOf(ContentType type)
{
    return std::filesystem::path("Customization") / "PagesData" / (ContentTypeName(type) + ".data");
}

void CustomizationPageMetadataController::OnListChanged()
{
    // A failed write is only logged; the selection in memory stays in force.
    if (!_files.SaveBinary(_pathToSave, _pageMetadata))
        _log.Warning("The customization page {} could not be saved", _pathToSave.string());
}

} // namespace shell
