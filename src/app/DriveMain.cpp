/*
 * Checks the command line, sets the process up for a run without sound and feeds standard input to
 * a `Driver`, whose answers go to standard output and whose result becomes the exit code.
 */
#include "app/Driver.h"
#include "app/Startup.h"
#include "platform/desktop/ConsoleLogSink.h"

#include <SDL.h>
#include <curl/curl.h>

#include <cstdlib>
#include <ctime>
#include <iostream>

int main(int argc, char** argv)
{
    auto checked = app::Startup::Check({argv + 1, argv + argc}, true, app::Startup::FindAssets());
    if (auto* exit = std::get_if<app::Options::Exit>(&checked))
        return app::Finish(*exit);
    if (const auto& zone = std::get<app::Startup>(checked).options.zone)
    {
        setenv("TZ", zone->c_str(), 1); // the driver's clock reads its local time through the C library's zone
        tzset();
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); // no sound from a game that nobody watches
    curl_global_init(CURL_GLOBAL_DEFAULT);
    int code = 0;
    {
        // The inner block destroys the driver and its sink before the cleanup below, so nothing
        // they own outlives the global state of curl or SDL.
        platform::desktop::ConsoleLogSink sink(app::DebugLogWanted() ? engine::LogLevel::Debug
                                                                     : engine::LogLevel::Info);
        app::Driver driver(std::get<app::Startup>(checked), sink);
        code = driver.Run(std::cin, std::cout);
    }
    curl_global_cleanup();
    SDL_Quit();
    return code;
}
