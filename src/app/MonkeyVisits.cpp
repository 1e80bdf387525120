#include "app/GameRun.h"
#include "app/Monkey.h"
#include "app/NodeQuery.h"
#include "engine/scene/Node.h"
#include "shell/startup/ProjectInstaller.h"

#include <glm/vec2.hpp>

// The events off the table: the menu, the windows, the calendar, the app's life and the plug-in.

namespace app
{

/// A player back on the menu mostly takes up the deal they left.
void Monkey::Continue()
{
    if (!TapNode("continueButton"))
        TapControl();
}

void Monkey::TapControl()
{
    std::vector<std::string> names;
    for (const auto& node : Game().Nodes().Nodes())
        if (node["touchable"].get<bool>())
            names.push_back(node["name"].get<std::string>());
    if (!names.empty())
        TapNode(names[static_cast<std::size_t>(Between(0, static_cast<int>(names.size()) - 1))]);
}

void Monkey::TapAnywhere()
{
    Game().Tap(AnyPoint());
}

void Monkey::DragAnywhere()
{
    const auto from = AnyPoint();
    Game().Drag(from, AnyPoint());
}

/// On the main menu the back key quits the app, which the player then starts again.
void Monkey::Back()
{
    Game().Events().Back();
    Game().RunFrame();
    if (!Game().GetEngine().Running())
        Restart();
}

void Monkey::Focus()
{
    Game().Events().Focus(false);
    Game().RunFrames(Between(1, 30));
    Game().Events().Focus(true);
    Game().RunFrame();
}

void Monkey::Pause()
{
    Game().Events().Focus(false);
    Game().Events().Pause(true);
    Game().RunFrames(Between(1, 30));
    Game().Events().Pause(false);
    Game().Events().Focus(true);
    Game().RunFrame();
}

void Monkey::Wait()
{
    Game().RunFrames(Between(1, 120));
}

/// Opens the settings, or inside them flips a switch, opens a page or starts "how to play".
void Monkey::Settings()
{
    if (!WindowOpen("SettingsWindow"))
        TapNode("settingsButton");
    else
        TapControl();
}

/// Opens the customization window, or inside it turns a page or picks an item, locked ones included.
void Monkey::Customize()
{
    if (!WindowOpen("CustomizationWindow"))
        TapNode("customizationButton");
    else if (!TapAnyNode(Chance(0.3) ? "tab" : "item"))
        TapControl();
}

/// "How to play" from the settings, which starts the tutorial.
void Monkey::Tutorial()
{
    if (!TapNode("howToPlay"))
        TapNode("settingsButton");
}

/// Opens the calendar; on it turns the month by a swipe or the arrows, or picks a day and plays it.
void Monkey::Calendar()
{
    const auto state = Game().State();
    if (state["view"] != "Calendar" || !state["windows"].empty())
    {
        TapNode("dailyChallengeButton");
        return;
    }
    const auto size = glm::vec2(Game().Screen().Size());
    switch (Between(0, 5))
    {
    case 0: return Game().Drag({size.x * 0.8F, size.y * 0.45F}, {size.x * 0.1F, size.y * 0.45F});
    case 1: return Game().Drag({size.x * 0.2F, size.y * 0.45F}, {size.x * 0.9F, size.y * 0.45F});
    case 2: TapNode(Chance(0.5) ? "prevMonthButton" : "nextMonthButton"); return;
    default:
        if (TapAnyNode("day"))
            Game().Settle(RestLimit);
        TapNode("playButton");
    }
}

void Monkey::PlugInRequest()
{
    CallFromPlugIn(MonkeyPlugIn::Request(_random));
}

void Monkey::RemoteUpdate()
{
    CallFromPlugIn(MonkeyPlugIn::RemoteUpdate(_random));
}

/// From the next start on the plug-in answers the game's requests for ads otherwise, or as it was told to at
/// first.
void Monkey::PlugInAnswers()
{
    if (Chance(0.5))
        MonkeyPlugIn::VaryAdAnswers(_random, _run.PlugInAnswers());
    else
        _run.PlugInAnswers() = _ownAnswers;
    Restart();
}

/// A call of the plug-in, now and then delivered twice. The error that the game logs on refusing damaged data
/// is what it should do, not a broken check.
void Monkey::CallFromPlugIn(const MonkeyPlugIn::Call& call)
{
    const bool errorBefore = _run.Errors().First().has_value();
    for (int times = Chance(0.1) ? 2 : 1; times > 0; --times)
        Game().Shell().CallGameFromPlugIn(call.method, call.data, call.callback);
    if (call.damaged && !errorBefore)
        _run.Errors().Forget();
    Game().RunFrame();
}

} // namespace app
