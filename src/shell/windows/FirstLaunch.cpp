/*
 * Decides whether the first launch offers the tutorial, and books a skip at most once through the
 * stored flag.
 */
#include "shell/windows/FirstLaunch.h"

#include "bridge/services/Facade.h"
#include "foundation/prefs/PrefsBool.h"

namespace shell
{

bool FirstLaunch::TutorialWanted()
{
    auto& shown = _tutorialShowed();
    if (shown.Value())
        return false;
    if (!_bridge.RemoteConfig().Get(ONBOARDING_KEY, false))
    {
        _bridge.Analytics().SendEvent("Tutorial_Skipped", 0);
        shown.Set(true);
        return false;
    }
    // Without an opener the flag stays unset, so a later call asks again.
    return static_cast<bool>(_openTutorial);
}

} // namespace shell
