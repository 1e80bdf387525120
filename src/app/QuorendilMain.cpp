/*
 * Checks the command line and assets first, then runs the windowed game between curl's global
 * set-up and clean-up; a failed check ends before curl is touched.
 */
#include "app/Startup.h"
#include "app/WindowedGame.h"

#include <curl/curl.h>

int main(int argc, char** argv)
{
    const platform::desktop::QuitSignals quitSignals; // before any thread starts
    auto checked = app::Startup::Check({argv + 1, argv + argc}, false, app::Startup::FindAssets());
    if (auto* exit = std::get_if<app::Options::Exit>(&checked))
        return app::Finish(*exit);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const int code = app::RunWindowedGame(std::get<app::Startup>(checked), quitSignals);
    curl_global_cleanup();
    return code;
}
