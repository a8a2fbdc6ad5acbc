/*
 * Passes the language and log requests on to SDL, turning its C strings and priorities to and from
 * the engine's own types.
 */
#include "engine/backend/sdl/AndroidSystem.h"

#include <SDL.h>

namespace engine::AndroidSystem {

std::string preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    // Copied into a string first, because the text goes when the list is freed.
    std::string language = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    return language;
}

void logToSystem(LogLevel level, const std::string& line) {
    SDL_LogPriority priority = SDL_LOG_PRIORITY_INFO;
    switch (level) {
        case LogLevel::Debug:
            priority = SDL_LOG_PRIORITY_DEBUG;
            break;
        case LogLevel::Info:
        case LogLevel::Off:
            break;
        case LogLevel::Warning:
            priority = SDL_LOG_PRIORITY_WARN;
            break;
        case LogLevel::Error:
            priority = SDL_LOG_PRIORITY_ERROR;
            break;
    }
    // The line is passed as an argument, so a percent sign in it is not read as a format.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
}

}  // namespace engine::AndroidSystem
