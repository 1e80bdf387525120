#pragma once

#include <functional>
#include <string>

namespace engine
{
class Node;
class Scenes;
} // namespace engine

namespace shell
{

struct CalendarLayoutNeeds;

inline const std::string CalendarViewPath = "Views/CalendarView";

/// Registers the calendar view's layout (CalendarScreenLayout.cpp): the month grid, the progress and trophy, the
/// play button and the behaviours over them. Its needs are asked when the view is made.
void RegisterCalendarScreenLayout(engine::Scenes& scenes, std::function<CalendarLayoutNeeds()> needs);
/// The onboarding window (CalendarTutorialWindowLayout.cpp) and the trophy reward (TrophyRewardPopupLayout.cpp).
void RegisterCalendarTutorialWindowLayout(engine::Scenes& scenes, std::function<CalendarLayoutNeeds()> needs);
void RegisterTrophyRewardPopupLayout(engine::Scenes& scenes, std::function<CalendarLayoutNeeds()> needs);

} // namespace shell
