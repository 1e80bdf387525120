// Arbitrary text as a predefined deal from the backend: read as cards, stored with the deal supply's
// played-deal files, and, when it is a whole deck, dealt as the next new game and played on the real table.

#include "fuzz/PlayedTable.h"
#include "game/deals/DealString.h"
#include "game/model/GameInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const game::GameInfo info(game::GameMode::Classic, game::GameSource::predefined, 7, text);
    (void)game::DealString::GetSerializedDealByGameInfo(info);
    fuzz::PlayedTable table;
    table.DealPredefined(text);
    return 0;
}
