#pragma once

#include "bridge/core/ITimeSource.h"

#include <optional>
#include <utility>

namespace bridge
{

/// The play time since the last start or resume report.
class GameTimeTracker
{
public:
    explicit GameTimeTracker(const ITimeSource& time) : _time(&time) {}

    void Start() { _playingSince = _time->UtcNow(); }

    /// Seconds since `Start`, or 0 when not started; stops the count.
    double GetElapsedAndReset()
    {
        if (!_playingSince)
            return 0;
        const std::chrono::duration<double> elapsed = _time->UtcNow() - *_playingSince;
        _playingSince.reset();
        return elapsed.count();
    }

private:
    const ITimeSource* _time;
    std::optional<engine::DateTime> _playingSince;
};

} // namespace bridge
