#pragma once

#include "bridge/core/InterOpApi.h"

namespace bridge
{

/// The play reports: start, pause, resume, complete.
class InterOpGame final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void ReportStart();
    void ReportPause(double gameTime);
    void ReportResume();
    void ReportComplete(double gameTime, bool hasWon);
};

} // namespace bridge
