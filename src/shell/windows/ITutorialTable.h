#pragma once

#include <memory>

namespace game
{
class TutorialEventData;
}

namespace shell
{

/// What the tutorial window asks of the table.
class ITutorialTable
{
public:
    virtual ~ITutorialTable() = default;
    /// Makes the tutorial game's record, holding `eventData`, and clears the game screen of both kinds of
    /// objects before the view shows.
    virtual void PrepareTutorial(std::shared_ptr<game::TutorialEventData> eventData) = 0;
    /// Lays the tutorial's position out and starts its script.
    virtual void StartTutorialGame(std::shared_ptr<game::TutorialEventData> eventData) = 0;
    /// Books the tutorial as seen.
    virtual void SetTutorialShowed() = 0;
};

} // namespace shell
