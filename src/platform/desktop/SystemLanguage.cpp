/*
 * Shortens the first of SDL's preferred locales to its two leading letters.
 */
#include "platform/desktop/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <memory>

namespace platform::desktop
{

std::string SystemLanguage()
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list also falls back
    // here.
    if (!locales || !locales->language || std::string(locales->language).size() < 2)
        return "en";
    std::string language(locales->language, 2);
    for (auto& letter : language)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return language;
}

} // namespace platform::desktop
