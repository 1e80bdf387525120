// Arbitrary bytes as the saved game: read and checked as the menu's continue does, then laid out and
// played on the real table.

#include "fuzz/PlayedTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::PlayedTable table;
    table.Continue(data, size);
    return 0;
}
