#pragma once

#include "bridge/api/InterOpGame.h"
#include "bridge/services/BaseService.h"
#include "bridge/services/GameTimeTracker.h"

namespace bridge
{

/// The play reports, each pause and completion with the play time since the last start or resume.
class GameService final : public BaseService<InterOpGame>
{
public:
    GameService(InterOpGame& interOp, const ITimeSource& time) : BaseService(interOp), _tracker(time) {}

    void ReportStart()
    {
        _tracker.Start();
        InterOp->ReportStart();
    }
    void ReportPause() { InterOp->ReportPause(_tracker.GetElapsedAndReset()); }
    void ReportResume()
    {
        _tracker.Start();
        InterOp->ReportResume();
    }
    void ReportComplete(bool hasWon) { InterOp->ReportComplete(_tracker.GetElapsedAndReset(), hasWon); }

private:
    GameTimeTracker _tracker;
};

} // namespace bridge
