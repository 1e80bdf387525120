// Arbitrary bytes as the item file of a locked customization item: read with its group as at start-up, then
// the item is unlocked, and the unlock must read back from the file that it wrote.

#include "fuzz/CustomizationGroup.h"
#include "shell/customization/CustomizationItemMetadataController.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    support::MemoryFiles files;
    files.files[shell::CustomizationItemMetadataController::PathOf(fuzz::CustomizationGroup::Locked)] = {data,
                                                                                                         data + size};
    {
        const fuzz::CustomizationGroup backs(shell::ContentType::CardBack, files);
        backs.Item(fuzz::CustomizationGroup::Locked).metadata->SetAcquired(true);
    }
    const fuzz::CustomizationGroup again(shell::ContentType::CardBack, files);
    if (!again.Item(fuzz::CustomizationGroup::Locked).metadata->acquired())
        std::abort(); // the unlock was lost
    return 0;
}
