#pragma once

#include "engine/async/Task.h"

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
    /// The tutorial game: its record holding `eventData`, the game view, and a frame later the position and
    /// the script.
    virtual engine::Task<> PlayTutorial(std::shared_ptr<game::TutorialEventData> eventData) = 0;
    /// Books the tutorial as seen.
    virtual void SetTutorialShowed() = 0;
};

} // namespace shell
