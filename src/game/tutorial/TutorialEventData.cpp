/*
 * Reports the start and end of tutorial stages to the analytics, with `_active` as the gate: a
 * start is ignored while a stage runs, and a finish is ignored when none does. The parameter sets
 * are members whose keys are overwritten for each event.
 */
#include "game/tutorial/TutorialEventData.h"

#include "engine/services/IClock.h"
#include "game/controller/IGameAnalytics.h"

#include <chrono>

namespace game
{

TutorialEventData::TutorialEventData(std::string source, std::int32_t startStage, foundation::ViewType openedFrom,
                                     IGameAnalytics& analytics, const engine::IClock& clock)
    : _source(std::move(source)),
      _step(startStage - 1),
      _tutorialOpenFrom(openedFrom),
      _analytics(analytics),
      _clock(clock)
{
}

void TutorialEventData::NextStep()
{
    if (_active)
        return;
    _active = true;
    ++_step;
    _stepStartTime = _clock.LocalNow();
    Step_Started_Parameters["Step_Number"] = _step;
    Step_Started_Parameters["Source"] = _source;
    _analytics.SendEvent("Tutorial_Step_Started", Step_Started_Parameters, GetDefaultParameters());
}

void TutorialEventData::Finish(std::string_view status)
{
    if (!_active)
        return;
    _active = false;
    // Whole seconds, with the fraction dropped: 7.9 becomes 7.
    const auto spent = std::chrono::duration_cast<std::chrono::seconds>(_clock.LocalNow() - _stepStartTime);
    Step_Completed_Parameters["Step_Number"] = _step;
    Step_Completed_Parameters["Source"] = _source;
    Step_Completed_Parameters["Spent_Time"] = static_cast<std::int32_t>(spent.count());
    Step_Completed_Parameters["Step_Status"] = std::string(status);
    _analytics.SendEvent("Tutorial_Step_Completed", Step_Completed_Parameters, GetDefaultParameters());
}

void TutorialEventData::CompleteAndNextStep()
{
    // Completing must come first, as `NextStep` does nothing while a stage is active.
    CompleteStep();
    NextStep();
}

std::uint32_t TutorialEventData::GetDefaultParameters()
{
    return IGameAnalytics::SessionNumber;
}

} // namespace game
