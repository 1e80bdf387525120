#pragma once

#include "engine/core/DateTime.h"
#include "foundation/screens/ViewType.h"
#include "game/model/AnalyticsParameters.h"

#include <cstdint>
#include <string>

namespace engine
{
class IClock;
}

namespace game
{

class IGameAnalytics;

/// The progress of one run of the tutorial and its analytics: each stage is started and finished at most
/// once, and each start and finish is reported with the time the stage took.
class TutorialEventData
{
public:
    /// Where a tutorial was opened.
    static constexpr std::string_view FirstLaunch = "First_Launch";
    static constexpr std::string_view Settings = "Settings";

    /// `startStage` is the stage that `Start` or the first `NextStep` begins.
    TutorialEventData(std::string source, std::int32_t startStage, foundation::ViewType openedFrom,
                      IGameAnalytics& analytics, const engine::IClock& clock);

    [[nodiscard]] const std::string& source() const { return _source; }
    [[nodiscard]] bool StartedFromSettings() const { return _source == Settings; }
    [[nodiscard]] std::int32_t step() const { return _step; }
    void setStep(std::int32_t step) { _step = step; }
    [[nodiscard]] bool active() const { return _active; }
    void setActive(bool active) { _active = active; }
    [[nodiscard]] foundation::ViewType tutorialOpenFrom() const { return _tutorialOpenFrom; }
    void setTutorialOpenFrom(foundation::ViewType view) { _tutorialOpenFrom = view; }

    void Start() { NextStep(); }
    /// Begins the next stage unless one is running.
    void NextStep();
    /// Finishes the running stage, if any.
    void CompleteStep() { Finish("Completed"); }
    void Skip() { Finish("Skipped"); }
    void CompleteAndNextStep();
    [[nodiscard]] static std::uint32_t GetDefaultParameters();

private:
    void Finish(std::string_view status);

    std::string _source;
    std::int32_t _step;
    engine::DateTime _stepStartTime;
    bool _active = false;
    foundation::ViewType _tutorialOpenFrom;
    IGameAnalytics& _analytics;
    const engine::IClock& _clock;
    AnalyticsParameters Step_Started_Parameters;
    AnalyticsParameters Step_Completed_Parameters;
};

} // namespace game
