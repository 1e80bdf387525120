// Arbitrary bytes as a customization page file, for a page of one choice and one of several: the selection is
// settled against the group's items as at start-up, and a second start must settle on the same items.

#include "fuzz/CustomizationGroup.h"
#include "shell/customization/CustomizationPageMetadataController.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const auto type : {shell::ContentType::CardBack, shell::ContentType::CardsWinAnimation})
    {
        support::MemoryFiles files;
        files.files[shell::CustomizationPageMetadataController::PathOf(type)] = {data, data + size};
        const auto chosen = fuzz::CustomizationGroup(type, files).SelectedKeys();
        if (fuzz::CustomizationGroup(type, files).SelectedKeys() != chosen)
            std::abort(); // the settled selection did not survive a restart
    }
    return 0;
}
