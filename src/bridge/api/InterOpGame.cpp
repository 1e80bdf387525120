/*
 * Reports the stages of a play to the plug-in: start and resume carry no data and use the
 * empty-reply call, while pause and complete send a record one-way.
 */
#include "bridge/api/InterOpGame.h"

#include "bridge/api/OutgoingRecords.h"

namespace bridge
{

void InterOpGame::ReportStart()
{
    InterOp->CallNativeEmptyReply("Game.ReportStart", std::nullopt, nullptr);
}

void InterOpGame::ReportPause(double gameTime)
{
    InterOp->CallNativeOneWay("Game.ReportPause", Encode(ReportPauseDataOut{gameTime}));
}

void InterOpGame::ReportResume()
{
    InterOp->CallNativeEmptyReply("Game.ReportResume", std::nullopt, nullptr);
}

void InterOpGame::ReportComplete(double gameTime, bool hasWon)
{
    InterOp->CallNativeOneWay("Game.ReportComplete", Encode(ReportCompleteDataOut{gameTime, hasWon}));
}

} // namespace bridge
